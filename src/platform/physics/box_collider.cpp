/*
 * Enters a box into the physics world while it is enabled, and keeps the last world box worked out
 * for it.
 */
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

Bounds BoxCollider::bounds() const { return worldBox().aabb; }

const OrientedBox& BoxCollider::worldBox() const { return WorldBoxAt(transform().WorldStamp()); }

const OrientedBox& BoxCollider::WorldBoxAt(uint64_t stamp) const {
  // The centre and size are plain public fields with no setter to mark a change, so they are
  // compared with the values the kept box was built from.
  if (stamp != boxStamp_ || center != boxCenter_ || size != boxSize_) {
    box_ = MakeOrientedBox(transform().localToWorld(), center, size);
    boxStamp_ = stamp;
    boxCenter_ = center;
    boxSize_ = size;
  }
  return box_;
}

void BoxCollider::OnEnable() { world().physics().Register(*this); }
void BoxCollider::OnDisable() { world().physics().Unregister(*this); }
// After OnDisable this does nothing: Unregister returns at once when serial_ is 0.
void BoxCollider::OnDestroy() { world().physics().Unregister(*this); }

}  // namespace platform
