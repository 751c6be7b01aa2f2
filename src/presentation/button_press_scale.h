#pragma once
#include "platform/component.h"
#include "platform/tween/tween.h"

namespace quizdown {

// Squashes a button while it is pressed and springs it back on release. The two operations are public
// for scene data to bind; with a Button on the same object they also follow its presses by themselves.
class ButtonPressScale : public platform::Component {
 public:
  static constexpr float animDur = 0.21f;
  float pressedScale = 0.9f;  // x and y scale while pressed

  using platform::Component::OnPointerDown;
  using platform::Component::OnPointerUp;
  void OnPointerDown();
  void OnPointerUp();

  void Update() override;

 private:
  void ScaleTo(float x, float y);
  bool wasPressed_ = false;
  platform::TweenPtr tween_;  // the one running, so a release takes over from a press mid-way
};

}  // namespace quizdown
