#pragma once
#include "platform/component.h"

namespace quizdown {

// Turns a nameplate every frame so its front faces the main camera, upright and without roll.
class NameplateFaceCamera : public platform::Component {
 public:
  void LateUpdate() override;
};

}  // namespace quizdown
