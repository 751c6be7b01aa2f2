#pragma once
#include "platform/math.h"

namespace platform {

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};  // half the size on each axis

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool Contains(const Vec3& point) const {
    const Vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // Touching boxes intersect.
  bool Intersects(const Bounds& other) const {
    const Vec3 d = glm::abs(other.center - center);
    const Vec3 r = extents + other.extents;
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
  }
};

}  // namespace platform
