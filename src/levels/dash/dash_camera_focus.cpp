/*
 * Recomputes the camera's focus from the runner each frame; without a target it stays put.
 */
#include "levels/dash/dash_camera_focus.h"

#include "platform/transform.h"

namespace quizdown {

void DashCameraFocus::LateUpdate() {
  if (target) transform().SetPosition(FocusFor(target->position()));
}

// By default, a runner at x 4, z 10 gives x 2, z 18.
platform::Vec3 DashCameraFocus::FocusFor(platform::Vec3 runner) const {
  return {trackMiddleX + (runner.x - trackMiddleX) * followShareX, runner.y, runner.z + ahead};
}

}  // namespace quizdown
