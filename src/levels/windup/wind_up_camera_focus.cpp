/*
 * Places the camera's focus and sets its field of view and offset every frame. Until the flyer
 * takes off, the focus sits at a fixed point chosen by screen orientation; from then on it trails
 * the flyer. Orientation is checked anew each frame, so turning the screen takes effect at once.
 */
#include "levels/windup/wind_up_camera_focus.h"

#include <algorithm>
#include <cmath>

#include "levels/windup/wind_up_flyer.h"
#include "platform/camera/virtual_camera.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"

namespace quizdown {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
}  // namespace

void WindUpCameraFocus::Start() {
  // Must be saved before LateUpdate first writes a landscape value over it.
  if (vcam) tallFieldOfView_ = vcam->fieldOfView;
  transform().SetPosition(AnsweringFocus());
}

platform::Vec3 WindUpCameraFocus::AnsweringFocus() const { return platform::IsLandscape(world()) ? wideFocus : boardFocus; }

float WindUpCameraFocus::WideFieldOfView() const {
  const platform::Vec3 toFocus = glm::length(cameraOffset) > 0 ? -glm::normalize(cameraOffset) : platform::Forward();
  const float tallDepth = glm::dot(keptScaleAt - (boardFocus + cameraOffset), toFocus);
  const float wideDepth = glm::dot(keptScaleAt - (wideFocus + cameraOffset), toFocus);
  // An object's size in canvas units goes with canvas height / (depth * tan(half the angle)), so
  // the tangent is scaled by the height ratio times the depth ratio. With half the reference
  // height and depths of 10 and 12.5, narrowing is 0.4, and 60 degrees becomes about 26.
  const float lower = platform::CanvasSize(world()).y / platform::Canvas::kReferenceHeight;
  const float narrowing = wideDepth > 0 ? lower * tallDepth / wideDepth : lower;
  return 2 * std::atan(std::tan(tallFieldOfView_ * kDegrees / 2) * narrowing) / kDegrees;
}

void WindUpCameraFocus::LateUpdate() {
  // Latches on: landing clears isFlying, but the camera must stay with the flyer and not jump back
  // to the board.
  following_ = following_ || (flyer && flyer->isFlying);
  const bool wide = platform::IsLandscape(world());
  if (question) question->transform().SetLocalPosition(wide ? wideQuestionAt : tallQuestionAt);
  if (vcam) {
    const platform::Vec2 screen = world().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : framedAspect;
    const float grown = following_ ? flyer->transform().localScale().y - 1 : 0.0f;
    const float flightBackOff = 1 + backOffPerScale * std::max(0.0f, grown);
    if (wide) {
      vcam->fieldOfView = WideFieldOfView();
      vcam->followOffset = cameraOffset * flightBackOff;
    } else {
      vcam->fieldOfView = tallFieldOfView_;
      // A screen of aspect 0.45 against a framed 0.5625 moves the camera 1.25 times as far back;
      // wider ones keep the factor 1.
      vcam->followOffset = cameraOffset * std::max(1.0f, framedAspect / aspect) * flightBackOff;
    }
  }
  if (!following_) {
    transform().SetPosition(AnsweringFocus());
    return;
  }
  if (!flyer) return;
  const platform::Vec3 wanted = flyer->transform().position() + flightOffset;
  // The same share of the gap closes per second at any frame rate.
  const float dt = world().time().unscaledDeltaTime;
  // After catchUpSeconds about 5% of the gap is left (e to the power -3). Zero or less snaps
  // straight to the target.
  const float keep = catchUpSeconds > 0 ? std::exp(-3.0f * dt / catchUpSeconds) : 0.0f;
  transform().SetPosition(wanted + (transform().position() - wanted) * keep);
}

}  // namespace quizdown
