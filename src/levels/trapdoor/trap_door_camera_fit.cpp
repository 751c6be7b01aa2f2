#include "levels/trapdoor/trap_door_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace quizdown {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
}  // namespace

StageArea TrapDoorCameraFit::Area() const {
  if (!platform::IsLandscape(world())) return {-sideMargin, sideMargin, screenBottom, screenTop};
  const platform::Vec2 canvas = platform::CanvasSize(world());
  const platform::SafeAreaInset& safe = world().ui().safeAreaInset;
  return {-1 + 2 * (landscapeClear.left + safe.left) / canvas.x, 1 - 2 * (landscapeClear.right + safe.right) / canvas.x,
          -1 + 2 * (landscapeClear.bottom + safe.bottom) / canvas.y, 1 - 2 * (landscapeClear.top + safe.top) / canvas.y};
}

float TrapDoorCameraFit::FitDistance(const StageArea& area, float tanV, float aspect) const {
  const float tanH = tanV * aspect;
  const float halfHigh = (area.top - area.bottom) / 2;
  const float halfWide = (area.right - area.left) / 2;
  const platform::Quat rotation = platform::EulerDegrees({pitch, 0, 0});
  const platform::Vec3 forward = rotation * platform::Forward();
  const platform::Vec3 up = rotation * platform::Up();
  const platform::Vec3 right = rotation * platform::Right();
  float distance = 1;
  // In the camera's frame a point lies `ahead` + distance in front, `side` across and `high` up; the
  // camera's move along its axes (below) puts the focus at the area's middle, which shifts each edge's
  // limit by its share of the view at that distance.
  const auto keepWithin = [&](float along, float low, float high, float half, float tanHalf, float ahead) {
    if (half <= 0 || tanHalf <= 0) return;
    distance = std::max(distance, (along - high * tanHalf * ahead) / (half * tanHalf));
    distance = std::max(distance, (low * tanHalf * ahead - along) / (half * tanHalf));
  };
  for (const platform::Vec3& point : keepInView) {
    const platform::Vec3 d = point - focus;
    const float ahead = glm::dot(d, forward);
    keepWithin(glm::dot(d, right), area.left, area.right, halfWide, tanH, ahead);
    keepWithin(glm::dot(d, up), area.bottom, area.top, halfHigh, tanV, ahead);
  }
  return distance;
}

float TrapDoorCameraFit::FieldOfView() const {
  const auto* vcam = gameObject().GetComponent<platform::VirtualCamera>();
  return vcam ? vcam->fieldOfView : 60.0f;
}

void TrapDoorCameraFit::LateUpdate() {
  const platform::Vec2 screen = world().screenSize();
  const platform::Quat rotation = platform::EulerDegrees({pitch, 0, 0});
  const StageArea area = Area();
  const float tanV = std::tan(FieldOfView() * kDegrees / 2);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  const float tanH = tanV * aspect;
  const float distance = FitDistance(area, tanV, aspect);
  // Moved against the area's middle along its own axes, so the focus shows there rather than mid-screen.
  const float lift = -(area.top + area.bottom) / 2 * tanV * distance;
  const float shift = -(area.left + area.right) / 2 * tanH * distance;
  transform().SetPosition(focus - (rotation * platform::Forward()) * distance + (rotation * platform::Up()) * lift +
                          (rotation * platform::Right()) * shift);
  transform().SetRotation(rotation);
}

}  // namespace quizdown
