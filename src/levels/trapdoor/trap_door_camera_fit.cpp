#include "levels/trapdoor/trap_door_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace quizdown {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
}  // namespace

platform::Vec2 TrapDoorCameraFit::Band(platform::Vec2 screenPixels) const {
  if (screenPixels.x > screenPixels.y) return {landscapeScreenTop, landscapeScreenBottom};
  return {screenTop, screenBottom};
}

float TrapDoorCameraFit::FitDistance(platform::Vec2 screenPixels) const {
  const platform::Vec2 band = Band(screenPixels);
  const float tanV = std::tan(FieldOfView() * kDegrees / 2);
  const float aspect = screenPixels.y > 0 ? screenPixels.x / screenPixels.y : 1.0f;
  const float tanH = tanV * aspect * sideMargin;
  const float halfBand = (band.x - band.y) / 2;
  const platform::Quat rotation = platform::EulerDegrees({pitch, 0, 0});
  const platform::Vec3 forward = rotation * platform::Forward();
  const platform::Vec3 up = rotation * platform::Up();
  const platform::Vec3 right = rotation * platform::Right();
  float distance = 1;
  for (const platform::Vec3& point : keepInView) {
    // In the camera's frame the point lies `ahead` + distance in front, `side` across and `high` up; the
    // camera's lift (below) takes BandMiddle * tanV * distance off `high`.
    const platform::Vec3 d = point - focus;
    const float ahead = glm::dot(d, forward);
    const float side = std::abs(glm::dot(d, right));
    const float high = glm::dot(d, up);
    if (tanH > 0) distance = std::max(distance, side / tanH - ahead);
    if (halfBand > 0 && tanV > 0) {
      distance = std::max(distance, (high - band.x * tanV * ahead) / (halfBand * tanV));
      distance = std::max(distance, (band.y * tanV * ahead - high) / (halfBand * tanV));
    }
  }
  return distance;
}

float TrapDoorCameraFit::FieldOfView() const {
  const auto* vcam = gameObject().GetComponent<platform::VirtualCamera>();
  return vcam ? vcam->fieldOfView : 60.0f;
}

void TrapDoorCameraFit::LateUpdate() {
  const platform::Quat rotation = platform::EulerDegrees({pitch, 0, 0});
  const float distance = FitDistance(world().screenSize());
  const platform::Vec2 band = Band(world().screenSize());
  // Lifted along its up axis, so the focus shows at the middle of the band rather than of the screen.
  const float lift = -(band.x + band.y) / 2 * std::tan(FieldOfView() * kDegrees / 2) * distance;
  transform().SetPosition(focus - (rotation * platform::Forward()) * distance + (rotation * platform::Up()) * lift);
  transform().SetRotation(rotation);
}

}  // namespace quizdown
