/*
 * Builds rotations from Euler angles or a look direction, and turns them back into angles.
 * ToEulerDegrees reads its angles out of the matrix of the y * x * z product that EulerDegrees
 * multiplies, then sends each through WrapDegrees.
 */
#include "platform/math.h"

#include <cmath>

namespace platform {

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat EulerDegrees(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = glm::normalize(forward);
  Vec3 u = glm::normalize(up);
  // Straight along the up axis: lean the top away from the way it looks.
  if (std::abs(glm::dot(f, u)) > 0.9999f) u = f.y < 0 ? Forward() : -Forward();
  const Vec3 r = glm::normalize(glm::cross(u, f));
  return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative angle plus 360 rounds to exactly 360 in a float; it becomes 0 here.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

Vec3 ToEulerDegrees(const Quat& q) {
  // Inverse of EulerDegrees (y * x * z).
  const Mat4 m = glm::mat4_cast(q);
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // At a pitch of 90 or -90 degrees yaw and roll turn about one axis, so yaw takes the whole
    // turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace platform
