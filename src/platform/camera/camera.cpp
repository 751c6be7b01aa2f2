/*
 * Converts between world space and screen pixels using the object's pose and the lens fields.
 * Drawing goes through the view and projection matrices, WorldToScreenPoint uses their cached
 * product, and ScreenPointToRay works backwards from the field of view without inverting a matrix.
 * Enabling and disabling report to the camera brain, whose list Main relies on.
 */
#include "platform/camera/camera.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/camera_brain.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {

void Camera::OnEnable() { world().cameras().SwitchedOn(*this); }
void Camera::OnDisable() { world().cameras().SwitchedOff(*this); }

// A screen without area counts as square, which keeps the projection finite.
float Camera::Aspect(Vec2 screenPixels) const {
  return screenPixels.x > 0 && screenPixels.y > 0 ? screenPixels.x / screenPixels.y : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
  // Inverse of the camera's rigid pose: camera space keeps +z forward.
  const Mat4 inverseRotation = glm::mat4_cast(glm::conjugate(transform().rotation()));
  // The translation applies first: a point is taken relative to the camera, then turned into its
  // axes.
  return glm::translate(inverseRotation, -transform().position());
}

Mat4 Camera::ProjectionMatrix(Vec2 screenPixels) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(screenPixels), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
  const Vec2 screen = world().screenSize();
  const float w = screen.x > 0 ? screen.x : 1.0f;
  const float h = screen.y > 0 ? screen.y : 1.0f;
  // Half the height of the view one unit ahead: about 0.577 at 60 degrees. The middle pixel gives
  // (0, 0, 1), straight ahead.
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // The point on the plane one unit ahead of the camera, in camera space.
  const Vec3 onPlane((2.0f * pixels.x / w - 1.0f) * tanHalf * Aspect(screen), (2.0f * pixels.y / h - 1.0f) * tanHalf, 1.0f);
  const Quat rotation = transform().rotation();
  Ray ray;
  // onPlane has a depth of 1, so scaling it by nearClip lands exactly on the near plane; it must
  // not be normalized before this.
  ray.origin = transform().position() + rotation * (onPlane * nearClip);
  ray.direction = glm::normalize(rotation * onPlane);
  return ray;
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec2 screen = world().screenSize();
  const uint64_t stamp = transform().WorldStamp();
  const float lens[5] = {fieldOfView, nearClip, farClip, screen.x, screen.y};
  // A new input to either matrix has to join the stamp or the lens array, or stale results would
  // be returned.
  if (stamp != viewProjectionStamp_ || std::memcmp(lens, viewProjectionLens_, sizeof lens) != 0) {
    viewProjection_ = ProjectionMatrix(screen) * ViewMatrix();
    viewProjectionStamp_ = stamp;
    std::memcpy(viewProjectionLens_, lens, sizeof lens);
  }
  const Vec4 clip = viewProjection_ * Vec4(point, 1);
  // Keeps points level with the camera from dividing by zero; they land far off the screen
  // instead.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const Vec2 ndc(clip.x / w, clip.y / w);
  // Maps -1 to 1 onto the pixels: 0.5 on a screen 1000 wide gives 750.
  return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y};
}

// The brain keeps the switched-on cameras, so this is no search of the scene.
Camera* Camera::Main(World& world) { return world.cameras().mainCamera(); }

}  // namespace platform
