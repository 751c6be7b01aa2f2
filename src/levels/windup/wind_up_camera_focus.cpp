#include "levels/windup/wind_up_camera_focus.h"

#include <cmath>

#include "levels/windup/wind_up_flyer.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace quizdown {

void WindUpCameraFocus::Start() { transform().SetPosition(boardFocus); }

void WindUpCameraFocus::LateUpdate() {
  if (!flyer) return;
  following_ = following_ || flyer->isFlying;
  if (!following_) return;
  const platform::Vec3 wanted = flyer->transform().position() + flightOffset;
  // The same share of the gap closes per second at any frame rate.
  const float dt = world().time().unscaledDeltaTime;
  const float keep = catchUpSeconds > 0 ? std::exp(-3.0f * dt / catchUpSeconds) : 0.0f;
  transform().SetPosition(wanted + (transform().position() - wanted) * keep);
}

}  // namespace quizdown
