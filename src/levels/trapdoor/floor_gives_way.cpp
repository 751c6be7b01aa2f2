/*
 * Hides the meshes of a floor piece and its children in the first late update that finds its
 * collider off or missing, then disables itself, its work done.
 */
#include "levels/trapdoor/floor_gives_way.h"

#include "platform/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/box_collider.h"

namespace quizdown {

void FloorGivesWay::LateUpdate() {
  const auto* collider = gameObject().GetComponent<platform::BoxCollider>();
  if (collider && collider->enabled()) return;
  for (platform::MeshRenderer* look : gameObject().GetComponentsInChildren<platform::MeshRenderer>()) look->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace quizdown
