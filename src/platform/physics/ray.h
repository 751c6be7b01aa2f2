/*
 * Value types for a ray cast and its result, with the layer bit masks that filter it.
 */
#pragma once
#include "platform/math.h"

namespace platform {

class BoxCollider;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

constexpr unsigned kAllLayers = ~0u;
// Layer must be 0 to 31; layer 3 gives 8.
inline unsigned LayerMask(int layer) { return 1u << static_cast<unsigned>(layer); }

}  // namespace platform
