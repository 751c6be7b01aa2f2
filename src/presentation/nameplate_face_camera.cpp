#include "presentation/nameplate_face_camera.h"

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace quizdown {

void NameplateFaceCamera::LateUpdate() {
  platform::Camera* camera = platform::Camera::Main(world());
  if (!camera) return;
  const platform::Vec3 away = transform().position() - camera->transform().position();
  // Straight above or below the camera no heading is defined; keep the last one.
  if (glm::length(away) < 1e-5f) return;
  transform().SetRotation(platform::VirtualCamera::LookRotation(glm::normalize(away), platform::Up()));
}

}  // namespace quizdown
