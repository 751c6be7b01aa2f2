/*
 * Update compares the Button's pressed state with last frame's and, on a change, calls
 * OnPointerDown or OnPointerUp, which both tween the scale through ScaleTo.
 */
#include "presentation/button_press_scale.h"

#include "platform/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/world.h"

namespace quizdown {

void ButtonPressScale::ScaleTo(float x, float y) {
  // Two live tweens would both write the same scale, so the old one is killed first.
  if (tween_) tween_->Kill();
  tween_ = world().tweens().Scale(transform(), platform::Vec3(x, y, 1), animDur);
  tween_->SetEase(platform::Ease::OutBack);
}

void ButtonPressScale::OnPointerDown() { ScaleTo(pressedScale, pressedScale); }

void ButtonPressScale::OnPointerUp() { ScaleTo(1, 1); }

void ButtonPressScale::Update() {
  const platform::Button* button = gameObject().GetComponent<platform::Button>();
  const bool pressed = button && button->isPressed();
  if (pressed && !wasPressed_) OnPointerDown();
  if (!pressed && wasPressed_) OnPointerUp();
  wasPressed_ = pressed;
}

}  // namespace quizdown
