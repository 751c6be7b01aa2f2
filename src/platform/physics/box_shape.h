#pragma once
// Geometry of box colliders in world space: the rotated (and scaled) box, overlap with the axis of least
// penetration, and ray hits. Used by the physics world; free of any object or component.
#include "platform/math.h"
#include "platform/physics/bounds.h"
#include "platform/physics/ray.h"

namespace platform {

struct OrientedBox {
  Vec3 center{0};
  Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit
  Vec3 halfExtents{0};
  Bounds aabb;              // the world box enclosing it
  bool axisAligned = true;  // axes are the world axes (up to sign and order): the box is its own AABB

  void Translate(const Vec3& delta) {
    center += delta;
    aabb.center += delta;
  }
};

// The box of `size` around local point `center`, carried into the world by `localToWorld` (scale included).
OrientedBox MakeOrientedBox(const Mat4& localToWorld, const Vec3& center, const Vec3& size);

struct BoxContact {
  Vec3 normal{0};   // unit, pointing from the first box towards the second
  float depth = 0;  // how far to move them apart along `normal`; negative when they only lie within the margin
};

// Separating-axis test. True when the boxes overlap or are closer than `margin`; `contact` (if given)
// receives the axis of least penetration.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b, float margin, BoxContact* contact = nullptr);

// Where a ray starting outside the box enters it: false when it misses or starts inside.
bool RayHitsBox(const Ray& ray, const OrientedBox& box, float& distance, Vec3& normal);

}  // namespace platform
