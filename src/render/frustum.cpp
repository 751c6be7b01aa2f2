/*
 * Extracts six inward-facing planes from a view-projection matrix and tests boxes and spheres
 * against them one plane at a time. A default-built frustum accepts everything.
 */
#include "render/frustum.h"

namespace render {

using platform::Vec3;
using platform::Vec4;

Frustum::Frustum(const platform::Mat4& m) {
  // The matrix is indexed column first, so each row is gathered across columns.
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  const Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (int i = 0; i < 6; ++i) {
    const float length = glm::length(Vec3(planes[i]));
    // Unit normals make plane distances comparable with a sphere's radius.
    planes_[i] = length > 0 ? planes[i] / length : planes[i];
  }
  valid_ = true;
}

bool Frustum::MayContain(const Vec3& min, const Vec3& max) const {
  if (!valid_) return true;
  for (const Vec4& p : planes_) {
    // The corner farthest along the plane's normal.
    const Vec3 far(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z);
    // If even this corner is outside, the whole box is.
    if (glm::dot(Vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

bool Frustum::MayContainSphere(const Vec3& centre, float radius) const {
  if (!valid_) return true;
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
  return true;
}

}  // namespace render
