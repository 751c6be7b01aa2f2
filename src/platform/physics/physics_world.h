#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/physics/box_overlap_memo.h"
#include "platform/physics/box_shape.h"
#include "platform/physics/ray.h"

namespace platform {

class BoxCollider;
class Rigidbody;
class GameObject;
class Component;

// The game's small box physics. Each fixed step:
//  1. dynamic bodies take their forces, gravity and drag, and move (and turn, unless frozen);
//     pending MovePosition/MoveRotation are applied, kinematic bodies included;
//  2. dynamic bodies are pushed out of the solid colliders of other bodies and of static colliders along
//     the axis of least penetration of the real (rotated) boxes, losing the speed they had into the surface
//     (relative to a kinematic surface's own motion); two dynamic bodies share the push by mass and meet
//     inelastically; kinematic bodies are never pushed. No friction, no bounce, no spin from contacts;
//  3. trigger enter/exit and contact begin/end are reported for pairs of colliders of which at least one
//     has a body, to every living component of both objects (and of the body's object when the collider
//     sits on a child of it); disabled components are told too, so they can wake in response.
// A collider that is disabled, deactivated or destroyed while in a pair reports that pair's exit at once,
// from inside that call: also when its scene is unloaded or the world is torn down.
// Everything runs in registration order, so a run replays exactly. Bodies do not nest inside bodies.
class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr float kContactSkin = 0.005f;       // solid boxes this close count as touching
  static constexpr float kPenetrationSlop = 1e-5f;    // overlaps below this are left alone
  static constexpr int kSolverPasses = 4;             // push-out passes per step, while anything still moves
  // Body boxes are widened by this when pairs are gathered; a body pushed further is gathered again.
  static constexpr float kBroadphaseMargin = 0.25f;

  Vec3 gravity{0, -9.81f, 0};

  PhysicsWorld() = default;
  ~PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step of `dt` game seconds (called by World).
  void Step(float dt);

  // Solid contacts between the two layers are skipped (no push, no contact report); triggers still report.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // Nearest hit on the real (rotated) box of an enabled collider whose object's layer is in `layerMask`,
  // within maxDistance. Boxes that contain the ray's origin are not hit.
  bool Raycast(const Ray& ray, float maxDistance, unsigned layerMask, RaycastHit& hit, bool hitTriggers = true) const;

  // Registered (enabled and active) colliders and bodies, in registration order.
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }
  const std::vector<Rigidbody*>& bodies() const { return bodies_; }

 private:
  friend class BoxCollider;
  friend class Rigidbody;

  struct BodyState {
    Rigidbody* body = nullptr;
    Vec3 offset{0};           // push-out so far this step
    Vec3 candidatesAt{0};     // offset when the candidate pairs were last gathered
    Vec3 surfaceVelocity{0};  // kinematic: how fast it moved over the step
    float mass = 1;
    int firstProxy = -1;      // its colliders, linked through Proxy::nextOfBody
    bool dynamic = false;
  };
  struct Proxy {
    BoxCollider* collider = nullptr;
    int state = -1;  // index into states_, -1 for a static collider
    int nextOfBody = -1;
    OrientedBox box;
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;  // solid and on a dynamic body
  };
  // Two proxies, at least one on a body, whose boxes lie within the broadphase margin.
  struct Candidate {
    int p = 0, q = 0;  // p < q
    bool solve = false;  // solid pair with a dynamic side on colliding layers
  };
  // A solid candidate seen from its dynamic side (the first, when both are).
  struct Contact {
    int owner = 0, other = 0;
  };
  struct Pair {
    uint64_t key = 0;  // lower serial in the high half: sorting by key is sorting by registration
    BoxCollider* a = nullptr;  // the earlier registered
    BoxCollider* b = nullptr;
    uint32_t serialA = 0, serialB = 0;
    bool trigger = false;
  };
  using Hook = void (Component::*)(BoxCollider&);

  void Register(BoxCollider& collider);
  void Unregister(BoxCollider& collider);
  void Forget(BoxCollider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Forget(Rigidbody& body);
  Rigidbody* AttachedBody(const BoxCollider& collider);
  Rigidbody* AttachedBody(const BoxCollider& collider, uint64_t worldStamp);  // the stamp of its transform

  void Integrate(float dt);
  void BuildProxies();
  void GatherCandidates();
  float Penetration(int dynamicProxy, int otherProxy) const;
  bool Resolve(int dynamicProxy, int otherProxy);
  void MoveBody(BodyState& state, const Vec3& delta);
  void SolvePenetrations();
  void FinishBodies();
  void FindPairs();
  void ReportPairs();
  void Deliver(const Pair& pair, bool enter);
  // Tells `self`'s object (and its body's object) about `other`; stops early when `live` turns false.
  template <typename Live>
  void Notify(BoxCollider& self, BoxCollider& other, Hook hook, const Live& live);
  bool Collides(int layerA, int layerB) const;

  std::vector<BoxCollider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Pair> touching_;  // sorted: pairs whose enter was reported and whose exit was not
  uint32_t nextSerial_ = 1;
  uint32_t bodyEpoch_ = 1;  // changes whenever a body comes or goes
  uint32_t ignored_[kLayerCount] = {};
  bool stepping_ = false;

  // Per-step scratch, kept to avoid allocating every step.
  std::vector<BodyState> states_;
  std::vector<Proxy> proxies_;
  std::vector<Candidate> candidates_;
  std::vector<Contact> contacts_;  // by owner, then other
  std::vector<std::pair<float, int>> deepest_;
  std::vector<float> boundsLow_[3], boundsHigh_[3];  // proxies' AABBs by axis, for the broadphase
  std::vector<unsigned char> near_;
  std::vector<Pair> current_, enters_, exits_, kept_;
  mutable BoxOverlapMemo overlaps_;  // turned boxes at rest meet the same boxes step after step
};

}  // namespace platform
