#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/physics/bounds.h"
#include "platform/physics/box_shape.h"

namespace platform {

class Rigidbody;

// A box that bodies rest on, are pushed out of, or (as a trigger) pass through with enter/exit
// notifications. It takes part while it is enabled and its object is active.
class BoxCollider final : public Component {
 public:
  Vec3 center{0};  // in the object's local space
  Vec3 size{1};    // local size, scaled by the transform
  bool isTrigger = false;

  ~BoxCollider() override;

  // The enabled body on this object or the nearest parent that has one; null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The world AABB enclosing the box as the transform rotates and scales it.
  Bounds bounds() const;
  // The box in the world; worked out again only when the transform chain, centre or size has changed.
  const OrientedBox& worldBox() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  // worldBox, given the stamp of the transform chain as it is now.
  const OrientedBox& WorldBoxAt(uint64_t stamp) const;
  uint32_t serial_ = 0;  // registration number in the physics world; 0 while not registered
  // Last found attachedRigidbody, valid while the world's body epoch and the parent chain are unchanged.
  mutable Rigidbody* cachedBody_ = nullptr;
  mutable uint32_t cachedEpoch_ = 0;
  mutable uint64_t cachedChain_ = 0;
  mutable uint64_t cachedStamp_ = 0;  // the transform chain's stamp when the body was last confirmed
  mutable OrientedBox box_;
  mutable uint64_t boxStamp_ = 0;
  mutable Vec3 boxCenter_{0}, boxSize_{0};
};

}  // namespace platform
