#pragma once
// Vector types of the engine. Angles in the game's interface are Euler degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};
Color Lerp(const Color& a, const Color& b, float t);

// Rotation from Euler degrees applied in the order z, x, y (roll, pitch, yaw), as authored scenes expect.
Quat EulerDegrees(const Vec3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 ToEulerDegrees(const Quat& q);
// Reduces an angle to [0, 360).
float WrapDegrees(float degrees);

inline Vec3 Forward() { return {0, 0, 1}; }
inline Vec3 Up() { return {0, 1, 0}; }
// The rotation that looks along `forward` (+z) with its top (+y) towards `up` as far as it can.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up());
inline Vec3 Right() { return {1, 0, 0}; }

}  // namespace platform
