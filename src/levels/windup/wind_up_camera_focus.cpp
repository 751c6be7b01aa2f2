#include "levels/windup/wind_up_camera_focus.h"

#include <algorithm>
#include <cmath>

#include "levels/windup/wind_up_flyer.h"
#include "platform/camera/virtual_camera.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace quizdown {

void WindUpCameraFocus::Start() { transform().SetPosition(boardFocus); }

void WindUpCameraFocus::LateUpdate() {
  following_ = following_ || (flyer && flyer->isFlying);
  if (vcam) {
    const platform::Vec2 screen = world().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : framedAspect;
    const float grown = following_ ? flyer->transform().localScale().y - 1 : 0.0f;
    // A landscape canvas is lower, so the round display takes a larger share of the height: stand back
    // until the board sits as far below the display as it does in portrait.
    const float lowCanvas = std::sqrt(std::max(1.0f, platform::Canvas::kReferenceHeight / platform::CanvasSize(world()).y));
    vcam->followOffset = cameraOffset * std::max(1.0f, framedAspect / aspect) * lowCanvas *
                         (1 + backOffPerScale * std::max(0.0f, grown));
  }
  if (!flyer) return;
  if (!following_) return;
  const platform::Vec3 wanted = flyer->transform().position() + flightOffset;
  // The same share of the gap closes per second at any frame rate.
  const float dt = world().time().unscaledDeltaTime;
  const float keep = catchUpSeconds > 0 ? std::exp(-3.0f * dt / catchUpSeconds) : 0.0f;
  transform().SetPosition(wanted + (transform().position() - wanted) * keep);
}

}  // namespace quizdown
