#pragma once
#include "match/level_type.h"
#include "platform/component.h"

namespace quizdown {

// The victory camera: frames a runner that has grown with right answers from proportionally further away.
class FinishCamera : public platform::Component {
 public:
  LevelType levelType = LevelType::DASH;  // scene data

  void Start() override;
};

}  // namespace quizdown
