/*
 * Places its own object from the target's position alone, so a second LateUpdate in the same frame
 * gives the same place.
 */
#include "levels/dash/dash_camera_focus.h"

#include "platform/transform.h"

namespace quizdown {

void DashCameraFocus::LateUpdate() {
  if (!target) return;
  const platform::Vec3 p = target->position();
  // With the middle at 0 and a share of 0.5, a player at x 4 gives x 2.
  transform().SetPosition({trackMiddleX + (p.x - trackMiddleX) * followShareX, p.y, p.z + ahead});
}

}  // namespace quizdown
