#pragma once
#include "platform/math.h"
#include "platform/physics/ray.h"

namespace platform {

// What a component learns of a press on its object's collider. Pixels, origin at the bottom left, y up.
struct PointerEvent {
  Vec2 position{0};       // pointer now
  Vec2 delta{0};          // moved since the previous frame
  Vec2 pressPosition{0};  // where the press began
  RaycastHit hit;         // the hit of the press; its collider is null once that collider is destroyed
};

}  // namespace platform
