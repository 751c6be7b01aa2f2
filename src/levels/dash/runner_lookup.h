#pragma once
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace quizdown {

// The object a collider that touches the course belongs to: the body's object when the collider sits on
// a child of a runner, else the collider's own.
inline platform::GameObject& RunnerObject(const platform::BoxCollider& collider) {
  if (platform::Rigidbody* body = collider.attachedRigidbody()) return body->gameObject();
  return collider.gameObject();
}

// The runner component of kind T on that object, or null.
template <typename T>
T* RunnerOn(const platform::BoxCollider& collider) {
  if (T* own = collider.gameObject().GetComponent<T>()) return own;
  return RunnerObject(collider).GetComponent<T>();
}

}  // namespace quizdown
