#include "platform/physics/box_collider.h"

#include "platform/game_object.h"
#include "platform/physics/box_shape.h"
#include "platform/physics/physics_world.h"
#include "platform/world.h"

namespace platform {

BoxCollider::~BoxCollider() {
  // World::Destroy always disables first; this only guards against a collider freed some other way.
  if (serial_ != 0) world().physics().Forget(*this);
}

Rigidbody* BoxCollider::attachedRigidbody() const { return world().physics().AttachedBody(*this); }

Bounds BoxCollider::bounds() const { return MakeOrientedBox(transform().localToWorld(), center, size).aabb; }

void BoxCollider::OnEnable() { world().physics().Register(*this); }
void BoxCollider::OnDisable() { world().physics().Unregister(*this); }
void BoxCollider::OnDestroy() { world().physics().Unregister(*this); }

}  // namespace platform
