#include "levels/rapidfire/rapid_fire_camera_focus.h"

#include <algorithm>

#include "platform/camera/virtual_camera.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace quizdown {

void RapidFireCameraFocus::LateUpdate() {
  if (!target) return;
  const platform::Vec3 p = target->position();
  const float zoom = 1 + (target->localScale().y - 1) * zoomPerSize;
  transform().SetPosition({stageX, p.y - below * zoom, p.z});
  const platform::Vec2 screen = world().screenSize();
  const float aspect = screen.x > 0 && screen.y > 0 ? screen.x / screen.y : framedAspect;
  // The view's width follows the screen's shape at a fixed vertical field of view.
  const float narrow = std::max(1.0f, framedAspect / aspect);
  for (const Follower& follower : followers)
    if (follower.camera) follower.camera->followOffset = follower.offset * zoom * narrow;
}

}  // namespace quizdown
