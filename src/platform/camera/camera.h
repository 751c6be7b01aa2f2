#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/ray.h"

namespace platform {

// The main camera: its pose is written by the camera brain from the shown virtual camera.
// It looks along its transform's +z with +y up and +x to the right; camera space keeps those axes
// (left-handed), and the projection maps it to clip space with depth -1 at the near plane and 1 at the far
// one. Screen points are pixels with the origin at the bottom left, y up, over world().screenSize().
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 500;

  void OnEnable() override;
  void OnDisable() override;

  // World to camera space (scale of the transform is ignored).
  Mat4 ViewMatrix() const;
  // Perspective for a screen of that many pixels (its aspect ratio).
  Mat4 ProjectionMatrix(Vec2 screenPixels) const;
  // From the near plane through the screen point, unit direction.
  Ray ScreenPointToRay(Vec2 pixels) const;
  // Pixel position of a world point. Points behind the camera come out mirrored; test against forward first.
  Vec2 WorldToScreenPoint(Vec3 world) const;

  // The first active camera whose object is tagged "MainCamera", else the first active camera; may be null.
  static Camera* Main(World& world);

 private:
  float Aspect(Vec2 screenPixels) const;

  // Projection times view, kept while the pose, the lens and the screen stay as they were: labels and
  // bots project many points a frame through the same camera.
  mutable Mat4 viewProjection_{1};
  mutable std::uint64_t viewProjectionStamp_ = 0;
  mutable float viewProjectionLens_[5] = {};
};

}  // namespace platform
