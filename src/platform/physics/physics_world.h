#pragma once
// SKELETON: to be completed by the physics work (bodies, box colliders, push-out, triggers, contacts, rays).
namespace platform {

class PhysicsWorld {
 public:
  // One fixed step of `dt` game seconds: integrate bodies, push them out of solid colliders, then report
  // trigger enter/exit and contact begin/end.
  void Step(float dt) {}
};

}  // namespace platform
