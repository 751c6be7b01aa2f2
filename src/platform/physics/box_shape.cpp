/*
 * Turns a collider's transform, centre and size into a world box, and tests such boxes against
 * each other and against rays. MakeOrientedBox also decides whether the box is axis-aligned, and
 * BoxesOverlap takes a shorter route when both boxes are. Turned boxes go through the
 * separating-axis test, with ProjectedRadius measuring each box along the axis under test.
 */
#include "platform/physics/box_shape.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr float kAlignedTolerance = 1e-5f;

// A unit vector with two components near 0 must have the third near 1 or -1.
bool IsWorldAxis(const Vec3& u) {
  int small = 0;
  for (int i = 0; i < 3; ++i)
    if (std::abs(u[i]) < kAlignedTolerance) ++small;
  return small == 2;
}

// Half the length of the box's shadow on a unit axis: half extents (1, 2, 3) with unturned axes
// give 2 along y.
float ProjectedRadius(const OrientedBox& box, const Vec3& axis) {
  return box.halfExtents.x * std::abs(glm::dot(box.axes[0], axis)) +
         box.halfExtents.y * std::abs(glm::dot(box.axes[1], axis)) +
         box.halfExtents.z * std::abs(glm::dot(box.axes[2], axis));
}

}  // namespace

OrientedBox MakeOrientedBox(const Mat4& m, const Vec3& center, const Vec3& size) {
  OrientedBox box;
  box.center = Vec3(m * Vec4(center, 1));
  Vec3 aabbExtents(0);
  for (int k = 0; k < 3; ++k) {
    const Vec3 edge = Vec3(m[k]) * (size[k] * 0.5f);  // half of the box's k-th edge, in world space
    const float length = glm::length(edge);
    // An edge of zero length has no direction, so the box keeps its default axis instead of
    // dividing by 0.
    if (length > 0) box.axes[k] = edge / length;
    box.halfExtents[k] = length;
    aabbExtents += glm::abs(edge);
    if (!IsWorldAxis(box.axes[k])) box.axisAligned = false;
  }
  box.aabb = {box.center, aabbExtents};
  return box;
}

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b, float margin, BoxContact* contact) {
  const Vec3 d = b.center - a.center;
  if (a.axisAligned && b.axisAligned) {
    // Both are their own AABBs: three world axes suffice.
    const Vec3 depth = a.aabb.extents + b.aabb.extents - glm::abs(d);
    // Half extents of 1 and 1 with centres 1.5 apart give a depth of 0.5; 2.05 apart gives -0.05,
    // which still passes with a margin of 0.1.
    if (depth.x < -margin || depth.y < -margin || depth.z < -margin) return false;
    if (contact) {
      int axis = 0;
      if (depth.y < depth[axis]) axis = 1;
      if (depth.z < depth[axis]) axis = 2;
      contact->normal = Vec3(0);
      contact->normal[axis] = d[axis] < 0 ? -1.0f : 1.0f;
      contact->depth = depth[axis];
    }
    return true;
  }

  float best = std::numeric_limits<float>::max();
  Vec3 bestAxis(0, 1, 0);
  // Returns false when `axis` separates the boxes.
  auto test = [&](const Vec3& axis, bool edge) {
    const float depth = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::abs(glm::dot(d, axis));
    if (depth < -margin) return false;
    // Edge axes only win clearly: near-parallel edges give noisy axes that would push sideways.
    const bool better = edge ? depth < best * 0.95f - 1e-4f : depth < best;
    // With a best depth of 0.1 so far, an edge axis must come below 0.0949 to replace it.
    if (better) {
      best = depth;
      bestAxis = glm::dot(d, axis) < 0 ? -axis : axis;
    }
    return true;
  };
  for (const Vec3& axis : a.axes)
    if (!test(axis, false)) return false;
  for (const Vec3& axis : b.axes)
    if (!test(axis, false)) return false;
  for (const Vec3& ua : a.axes) {
    for (const Vec3& ub : b.axes) {
      const Vec3 c = glm::cross(ua, ub);
      const float lengthSquared = glm::dot(c, c);
      // The cross product of near-parallel edges is too short to give a reliable direction.
      if (lengthSquared < 1e-6f) continue;
      if (!test(c / std::sqrt(lengthSquared), true)) return false;
    }
  }
  if (contact) {
    contact->normal = bestAxis;
    contact->depth = best;
  }
  return true;
}

bool RayHitsBox(const Ray& ray, const OrientedBox& box, float& distance, Vec3& normal) {
  const Vec3 local = ray.origin - box.center;
  float enter = -std::numeric_limits<float>::max();
  float leave = std::numeric_limits<float>::max();
  Vec3 enterNormal(0);
  for (int k = 0; k < 3; ++k) {
    const Vec3& u = box.axes[k];
    const float e = box.halfExtents[k];
    const float s = glm::dot(u, local);
    const float f = glm::dot(u, ray.direction);
    if (std::abs(f) < 1e-9f) {
      if (std::abs(s) > e) return false;  // parallel to this slab and outside it
      continue;
    }
    // From x = -5 along +x towards a box of half extent 1 at the origin, s is -5, so t1 is 4 and
    // t2 is 6.
    float t1 = (-e - s) / f;
    float t2 = (e - s) / f;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterNormal = f > 0 ? -u : u;
    }
    if (t2 < leave) leave = t2;
    // The ray has left one slab before entering another, so it misses.
    if (enter > leave) return false;
  }
  if (enter < 0) return false;  // behind the origin, or the origin is inside
  distance = enter;
  normal = enterNormal;
  return true;
}

}  // namespace platform
