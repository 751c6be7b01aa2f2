#pragma once
#include "platform/math.h"

namespace render {

// The six planes of what a camera sees, for leaving out what lies wholly outside.
class Frustum {
 public:
  Frustum() = default;
  // From a view-projection matrix whose clip space is OpenGL's (-w..w on every axis).
  explicit Frustum(const platform::Mat4& viewProjection);

  // False only when the box is certainly outside.
  bool MayContain(const platform::Vec3& min, const platform::Vec3& max) const;
  bool MayContainSphere(const platform::Vec3& centre, float radius) const;

 private:
  platform::Vec4 planes_[6] = {};  // inside: dot(plane.xyz, p) + plane.w >= 0
  bool valid_ = false;
};

}  // namespace render
