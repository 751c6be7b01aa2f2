#include "levels/rapidfire/rapid_fire_camera_focus.h"

#include "platform/camera/virtual_camera.h"
#include "platform/transform.h"

namespace quizdown {

void RapidFireCameraFocus::LateUpdate() {
  if (!target) return;
  const platform::Vec3 p = target->position();
  const float zoom = 1 + (target->localScale().y - 1) * zoomPerSize;
  transform().SetPosition({stageX, p.y - below * zoom, p.z});
  for (const Follower& follower : followers)
    if (follower.camera) follower.camera->followOffset = follower.offset * zoom;
}

}  // namespace quizdown
