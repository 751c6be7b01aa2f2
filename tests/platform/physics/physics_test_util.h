/*
 * A physics body is built in layers: AddBox puts the collider on an object, MakeBox creates and
 * places that object, and MakeBody adds a Rigidbody to it. Each builder returns a reference, so a
 * test can go on to set layers, mass or velocity before the first step. Journal works beside them,
 * turning hook calls into text that a test compares as a whole list.
 */
#pragma once
// Small builders shared by the physics tests: boxes, bodies and a component that writes every physics
// notification to a journal as "Object:Hook:OtherObject".
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/world.h"

namespace physics_test {

using platform::BoxCollider;
using platform::GameObject;
using platform::Rigidbody;
using platform::Vec3;
using platform::World;

inline BoxCollider& AddBox(GameObject& go, Vec3 size = Vec3(1), bool trigger = false) {
  auto& box = go.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

// The position is the centre of the box: height 1 at y = -0.5 puts the top at y = 0.
inline GameObject& MakeBox(World& w, const std::string& name, Vec3 position, Vec3 size = Vec3(1), bool trigger = false) {
  GameObject& go = w.CreateObject(name);
  go.transform().SetPosition(position);
  AddBox(go, size, trigger);
  return go;
}

inline Rigidbody& MakeBody(World& w, const std::string& name, Vec3 position, bool gravity = true) {
  GameObject& go = MakeBox(w, name, position);
  auto& body = go.AddComponent<Rigidbody>();
  body.useGravity = gravity;
  return body;
}

// Holds a reference to the caller's list, so the list must be declared before the world.
struct Journal : platform::Component {
  explicit Journal(std::vector<std::string>& out) : lines(out) {}
  void OnTriggerEnter(BoxCollider& o) override { Write("TriggerEnter", o); }
  void OnTriggerExit(BoxCollider& o) override { Write("TriggerExit", o); }
  void OnCollisionEnter(BoxCollider& o) override { Write("CollisionEnter", o); }
  void OnCollisionExit(BoxCollider& o) override { Write("CollisionExit", o); }
  // The journal's owner comes first, so one contact between two journaled objects gives two
  // mirrored lines.
  void Write(const char* hook, BoxCollider& other) {
    lines.push_back(gameObject().name() + ":" + hook + ":" + other.gameObject().name());
  }
  std::vector<std::string>& lines;
};

}  // namespace physics_test
