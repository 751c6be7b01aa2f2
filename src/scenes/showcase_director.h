#pragma once
#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace scenes {

// Keeps the showcase lively: a contestant that jumps and lands with a dust puff, one that thinks and
// cheers in turn, a filling progress bar and a running clock, and the answer field ready for typing.
class ShowcaseDirector : public platform::Component {
 public:
  static constexpr float jumpPeriod = 2.2f;   // seconds between jumps
  static constexpr float takeOff = 0.65f;     // into the jump animation
  static constexpr float airTime = 0.7f;
  static constexpr float jumpHeight = 1.3f;
  static constexpr float thinkPeriod = 3.0f;  // thinking, then a cheer, alternating
  static constexpr float clockSeconds = 12.0f;

  platform::Ref<platform::Animator> jumper;
  platform::Ref<platform::Animator> thinker;
  platform::Ref<platform::InputField> answerField;
  platform::Ref<platform::Image> progressFill;
  platform::Ref<platform::Image> clockFill;
  platform::Ref<platform::Text> clockText;

  void Start() override;
  void Update() override;

 private:
  platform::Routine _JumpLoop();
  platform::Routine _ThinkLoop();
  float groundY_ = 0;
};

}  // namespace scenes
