#include "levels/rapidfire/rapid_fire_pedestal.h"

#include <algorithm>

#include "platform/transform.h"

namespace quizdown {

void RapidFirePedestal::LateUpdate() {
  if (!contestant) return;
  const platform::Vec3 feet = contestant->position();
  // A sinking contestant leaves its column behind at the floor.
  const float top = std::max(feet.y, floorY + 0.01f);
  const float w = width * std::max(1.0f, contestant->localScale().x * 0.8f);
  transform().SetPosition({feet.x, (floorY + top) / 2, feet.z});
  transform().SetLocalScale({w, top - floorY, w});
}

}  // namespace quizdown
