#pragma once
#include <string>

#include "platform/component.h"

namespace quizdown {

// The scene's music loop: asked for when the scene starts, so a scene loaded over one with the same
// loop lets it play on, and another loop fades in over the last.
class SceneMusic : public platform::Component {
 public:
  std::string loop;  // scene data

  void Start() override;
};

}  // namespace quizdown
