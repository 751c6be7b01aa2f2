#include "presentation/nameplate_face_camera.h"

#include <cstring>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace quizdown {

void NameplateFaceCamera::CameraPlaced() {
  platform::Camera* camera = platform::Camera::Main(world());
  if (!camera) return;
  platform::Transform& t = transform();
  const platform::Vec3 away = t.position() - camera->transform().position();
  // Straight above or below the camera no heading is defined; keep the last one.
  if (glm::length(away) < 1e-5f) return;
  const platform::Quat parentTurn = t.parent() ? t.parent()->rotation() : platform::Quat(1, 0, 0, 0);
  // Compared bit for bit: the turn is then exactly the one already set.
  const platform::Quat local = t.localRotation();
  if (turned_ && std::memcmp(&away, &lastAway_, sizeof away) == 0 && std::memcmp(&parentTurn, &lastParentTurn_, sizeof parentTurn) == 0 &&
      std::memcmp(&local, &lastLocal_, sizeof local) == 0)
    return;
  t.SetRotation(platform::VirtualCamera::LookRotation(glm::normalize(away), platform::Up()));
  turned_ = true;
  lastAway_ = away;
  lastParentTurn_ = parentTurn;
  lastLocal_ = t.localRotation();
}

}  // namespace quizdown
