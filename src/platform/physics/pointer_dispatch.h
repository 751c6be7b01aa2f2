#pragma once
#include "platform/physics/pointer_event.h"
#include "platform/ref.h"

namespace platform {

class World;
class Input;
class GameObject;
class BoxCollider;

// Presses, drags and releases of the pointer on object colliders (through the main camera), for frames in
// which the pointer is not taken by the interface. The interface system owns one and calls Process once a
// frame, after its own hit tests, passing whether the pointer is over an interface element.
//
// A press that starts off the interface ray-casts from Camera::Main through the pointer (all layers, range
// kRange, triggers included) and calls OnPointerDown on the enabled components of the hit collider's object.
// That object keeps the press: OnDrag on every later frame the held pointer moves, OnPointerUp on release
// (wherever the pointer is then). An object destroyed or deactivated meanwhile is told nothing more.
class PointerDispatch {
 public:
  static constexpr float kRange = 1000;

  void Process(World& world, const Input& input, bool pointerOverInterface);

  // The object holding the current press, or null.
  GameObject* pressedObject() const;

 private:
  Ref<GameObject> pressed_;
  Ref<BoxCollider> pressedCollider_;
  RaycastHit pressHit_;
  Vec2 pressPosition_{0};
};

}  // namespace platform
