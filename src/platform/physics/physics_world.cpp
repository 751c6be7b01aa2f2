/*
 * Moves bodies, pushes their boxes out of what they penetrate, and tells components which pairs
 * began or stopped touching. A step first moves the transforms, then copies the colliders' boxes
 * into proxies; the solver shifts only those proxies and adds up an offset per body, which
 * FinishBodies writes back once. Pairs are then found from the solved boxes and compared with
 * touching_, the pairs of the step before. Colliders and bodies draw serials from one rising
 * counter, with 0 for unregistered: serials order the lists, name the pairs and show whether a
 * collider is still the one a pair was made for.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/log.h"

namespace platform {

namespace {

// The first serial fills the high half, so sorting by key sorts by the first serial and then by
// the second.
uint64_t PairKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// The trigger flag counts as part of the pair: if a touching collider becomes a trigger, the old
// pair ends as a collision and a new one begins as a trigger.
bool PairLess(const auto& x, const auto& y) { return x.key != y.key ? x.key < y.key : x.trigger < y.trigger; }

bool PairSame(const auto& x, const auto& y) { return x.key == y.key && x.trigger == y.trigger; }

// The hash so far is shifted into each step, so the order of the values matters as well as the
// values themselves.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// near[j] = whether box j's bounds meet `box` (low x, high x, low y, high y, low z, high z), for every j < n.
// One flat loop over rows that cannot overlap, so it is vectorised without checks.
void MarkNear(const float* __restrict lowX, const float* __restrict highX, const float* __restrict lowY,
              const float* __restrict highY, const float* __restrict lowZ, const float* __restrict highZ, size_t n,
              const float* __restrict box, unsigned char* __restrict near) {
  const float x0 = box[0], x1 = box[1], y0 = box[2], y1 = box[3], z0 = box[4], z1 = box[5];
  // The comparisons include equality, so bounds that just touch are near. Using & instead of &&
  // evaluates all six without branching.
  for (size_t j = 0; j < n; ++j)
    near[j] = static_cast<unsigned char>((lowX[j] <= x1) & (highX[j] >= x0) & (lowY[j] <= y1) & (highY[j] >= y0) &
                                         (lowZ[j] <= z1) & (highZ[j] >= z0));
}

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount; }

}  // namespace

// ---- Registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(BoxCollider& collider) {
  if (collider.serial_ != 0) return;
  // A collider enabled again gets a new number, so pairs made under its old one no longer match
  // it. Appending with a rising serial also keeps the list in serial order.
  collider.serial_ = nextSerial_++;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(BoxCollider& collider) {
  const uint32_t serial = collider.serial_;
  if (serial == 0) return;
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
  // Cleared before any exit is told: a hook that unregisters this collider again returns at once,
  // and an enter still being delivered for it stops.
  collider.serial_ = 0;
  // Take its pairs out before telling anyone: hooks may disable or destroy more colliders.
  std::vector<Pair> ended;
  // Kept pairs are moved forward in place and stay in their order, which ReportPairs needs for its
  // merge and its sorted insertion.
  auto keep = touching_.begin();
  for (auto it = touching_.begin(); it != touching_.end(); ++it) {
    if (it->serialA == serial || it->serialB == serial) ended.push_back(*it);
    else *keep++ = *it;
  }
  touching_.erase(keep, touching_.end());
  for (const Pair& pair : ended) Deliver(pair, false);
}

// Drops the collider and its pairs without any exit call. The destructor comes here, when the
// collider can no longer be handed to hooks.
void PhysicsWorld::Forget(BoxCollider& collider) {
  const uint32_t serial = collider.serial_;
  if (serial == 0) return;
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
  collider.serial_ = 0;
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                 [&](const Pair& p) { return p.serialA == serial || p.serialB == serial; }),
                  touching_.end());
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.serial_ != 0) return;
  body.serial_ = nextSerial_++;
  // Without this, a kinematic body registered again would take its surface speed from where it
  // stood before it was unregistered.
  body.hasLastStep_ = false;
  bodies_.push_back(&body);
  // A new epoch makes every collider look for its body again, as this one may now be the nearest
  // among its parents.
  ++bodyEpoch_;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (body.serial_ == 0) return;
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &body));
  body.serial_ = 0;
  ++bodyEpoch_;
}

// Touching pairs name colliders, not bodies, so there are no pairs to drop here.
void PhysicsWorld::Forget(Rigidbody& body) { Unregister(body); }

Rigidbody* PhysicsWorld::AttachedBody(const BoxCollider& collider) {
  return AttachedBody(collider, collider.transform().WorldStamp());
}

Rigidbody* PhysicsWorld::AttachedBody(const BoxCollider& collider, uint64_t stamp) {
  // Cached: finding it walks the parents and casts their components. A collider whose transforms have not
  // changed at all (a level piece) has the same parents: no walk is needed to know.
  if (collider.cachedEpoch_ == bodyEpoch_ && collider.cachedStamp_ == stamp) return collider.cachedBody_;
  // A changed stamp may only mean that something moved. The addresses from the collider up to the
  // root are hashed to see whether the parents are still the same, in which case the body found
  // before still holds.
  uint64_t chain = 0;
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    chain = Mix(chain, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t)));
  if (collider.cachedEpoch_ == bodyEpoch_ && collider.cachedChain_ == chain) {
    // Taking over the new stamp lets the next call return at the first check.
    collider.cachedStamp_ = stamp;
    return collider.cachedBody_;
  }
  Rigidbody* found = nullptr;
  // The search starts at the collider's own object and goes up, so the nearest registered body
  // wins. Unregistered ones are passed over.
  for (const Transform* t = &collider.transform(); t && !found; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body && body->serial_ != 0) {
        found = body;
        break;
      }
    }
  }
  // A null result is kept too, so a static collider does not repeat the search.
  collider.cachedBody_ = found;
  collider.cachedEpoch_ = bodyEpoch_;
  collider.cachedChain_ = chain;
  collider.cachedStamp_ = stamp;
  return found;
}

// ---- Layers -------------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("IgnoreLayerCollision: layers must be 0.." + std::to_string(kLayerCount - 1) + ", got " +
               std::to_string(a) + " and " + std::to_string(b) + ".");
    return;
  }
  const auto ua = static_cast<unsigned>(a), ub = static_cast<unsigned>(b);
  if (ignore) {
    // Written in both rows so that a lookup works in either order: for layers 2 and 5, bit 5 of
    // row 2 and bit 2 of row 5.
    ignored_[ua] |= 1u << ub;
    ignored_[ub] |= 1u << ua;
  } else {
    ignored_[ua] &= ~(1u << ub);
    ignored_[ub] &= ~(1u << ua);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (ignored_[static_cast<unsigned>(a)] >> static_cast<unsigned>(b)) & 1u;
}

bool PhysicsWorld::Collides(int layerA, int layerB) const {
  // Layers outside the table never ignore each other.
  return !GetIgnoreLayerCollision(layerA, layerB);
}

// ---- Step ---------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  // Returning here leaves forces and requested moves waiting for the next step that has time in
  // it.
  if (dt <= 0) return;
  // The flag stays up while hooks run. A step started from one would clear the pair lists that
  // ReportPairs is still walking.
  if (stepping_) {
    Log::Error("PhysicsWorld::Step called from inside a physics callback; ignored.");
    return;
  }
  stepping_ = true;
  Integrate(dt);
  BuildProxies();
  SolvePenetrations();
  FinishBodies();
  FindPairs();
  ReportPairs();
  stepping_ = false;
}

// Adds one state per body in the order of bodies_, which is serial order; BuildProxies relies on
// that for its binary search.
void PhysicsWorld::Integrate(float dt) {
  states_.clear();
  for (Rigidbody* body : bodies_) {
    Transform& t = body->transform();
    BodyState state;
    state.body = body;
    state.mass = body->EffectiveMass();
    state.dynamic = !body->isKinematic;
    if (state.dynamic) {
      Vec3 v = body->velocity;
      // Forces and accelerations are scaled by dt, while impulses and velocity changes on the next
      // line apply in full. With mass 2 and dt 0.02, a force of 10 adds 0.1 and an impulse of 10
      // adds 5.
      v += (body->force_ / state.mass + body->acceleration_ + (body->useGravity ? gravity : Vec3(0))) * dt;
      v += body->impulse_ / state.mass + body->velocityChange_;
      // Dividing rather than subtracting keeps strong drag from reversing the motion: drag 1 at dt
      // 0.02 leaves about 0.98 of the speed.
      if (body->drag > 0) v *= 1.0f / (1.0f + body->drag * dt);
      body->velocity = v;
      // A requested position replaces the movement from velocity for this step; the velocity
      // itself is kept.
      if (body->hasMovePosition_) t.SetPosition(body->movePosition_);
      else if (v != Vec3(0)) t.SetPosition(t.position() + v * dt);
      if (body->hasMoveRotation_) {
        t.SetRotation(body->moveRotation_);
      } else if (!body->freezeRotation) {
        const Vec3 w = body->angularVelocity;
        const float speed = glm::length(w);
        if (speed > 0) t.SetRotation(glm::angleAxis(speed * dt, w / speed) * t.rotation());
      }
    } else {
      if (body->hasMovePosition_) t.SetPosition(body->movePosition_);
      if (body->hasMoveRotation_) t.SetRotation(body->moveRotation_);
      // Measured from where the last step ended, so it also counts moves made directly on the
      // transform between steps. A platform that went 0.1 in 0.02 seconds has a surface speed of
      // 5.
      if (body->hasLastStep_) state.surfaceVelocity = (t.position() - body->lastStepPosition_) / dt;
    }
    // Forces and move requests last for one step and must be given again for the next.
    body->force_ = body->acceleration_ = body->impulse_ = body->velocityChange_ = Vec3(0);
    body->hasMovePosition_ = body->hasMoveRotation_ = false;
    states_.push_back(state);
  }
}

void PhysicsWorld::BuildProxies() {
  proxies_.clear();
  proxies_.reserve(colliders_.size());
  for (BoxCollider* collider : colliders_) {
    if (!collider->IsActiveAndEnabled()) continue;
    const int index = static_cast<int>(proxies_.size());
    Proxy& proxy = proxies_.emplace_back();
    proxy.collider = collider;
    // One walk up the transforms tells both kept answers whether they still hold.
    const uint64_t stamp = collider->transform().WorldStamp();
    if (Rigidbody* body = AttachedBody(*collider, stamp)) {
      // Both lists are in registration order: find the body's state by serial.
      const auto it = std::lower_bound(states_.begin(), states_.end(), body->serial_,
                                       [](const BodyState& s, uint32_t serial) { return s.body->serial_ < serial; });
      if (it != states_.end() && it->body == body) {
        // The body's boxes form a linked list through nextOfBody, with the newest at its head, so
        // that MoveBody can shift them all together.
        proxy.state = static_cast<int>(it - states_.begin());
        proxy.nextOfBody = it->firstProxy;
        it->firstProxy = index;
        // A trigger on a dynamic body is not pushed out of anything itself, but still moves along
        // with its body.
        proxy.dynamic = !collider->isTrigger && it->dynamic;
      }
    }
    proxy.box = collider->WorldBoxAt(stamp);  // kept by the collider: static level pieces cost nothing to place
    proxy.layer = collider->gameObject().layer();
    proxy.trigger = collider->isTrigger;
  }
}

void PhysicsWorld::GatherCandidates() {
  // Every body box against every box, widened by the margin: a flat pass over the bounds by axis that the
  // compiler vectorises, which at this game's scale beats keeping a sorted structure up to date.
  const size_t count = proxies_.size();
  // Rows padded to whole vectors with bounds that meet nothing.
  constexpr size_t kBlock = 16;
  // Rounds up to a multiple of 16: 20 boxes become 32 places. That is also a multiple of 8, which
  // the reads of eight flags below depend on.
  const size_t padded = (count + kBlock - 1) / kBlock * kBlock;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    boundsLow_[axis].assign(padded, kFar);
    boundsHigh_[axis].assign(padded, -kFar);
  }
  for (size_t j = 0; j < count; ++j) {
    const Bounds& b = proxies_[j].box.aabb;
    // Only boxes with a body are widened, since only they can move while solving. Two such boxes
    // are gathered with up to twice the margin between them.
    const float widen = proxies_[j].state >= 0 ? kBroadphaseMargin : 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
      boundsLow_[axis][j] = b.center[axis] - b.extents[axis] - widen;
      boundsHigh_[axis][j] = b.center[axis] + b.extents[axis] + widen;
    }
  }
  near_.resize(padded);
  candidates_.clear();
  const float* lowX = boundsLow_[0].data();
  const float* lowY = boundsLow_[1].data();
  const float* lowZ = boundsLow_[2].data();
  const float* highX = boundsHigh_[0].data();
  const float* highY = boundsHigh_[1].data();
  const float* highZ = boundsHigh_[2].data();
  unsigned char* near = near_.data();
  for (size_t i = 0; i < count; ++i) {
    const Proxy& p = proxies_[i];
    // Boxes without a body start no search, so two static boxes do not form a candidate.
    if (p.state < 0) continue;
    const float box[6] = {lowX[i], highX[i], lowY[i], highY[i], lowZ[i], highZ[i]};
    MarkNear(lowX, highX, lowY, highY, lowZ, highZ, padded, box, near);
    for (size_t word = 0; word < padded; word += 8) {
      uint64_t bits;  // most boxes are far: skip them eight at a time
      std::memcpy(&bits, near + word, sizeof bits);
      if (bits == 0) continue;
      for (size_t j = word; j < word + 8 && j < count; ++j) {
        if (!near[j] || j == i) continue;
        const Proxy& q = proxies_[j];
        if (q.state == p.state || (q.state >= 0 && j < i)) continue;  // own body; or met from q's side
        Candidate c;
        c.p = static_cast<int>(std::min(i, j));
        c.q = static_cast<int>(std::max(i, j));
        // Candidates that are not to be solved stay in the list, because FindPairs still needs
        // them for triggers and for contacts where neither side is dynamic.
        c.solve = !p.trigger && !q.trigger && (p.dynamic || q.dynamic) && Collides(p.layer, q.layer);
        candidates_.push_back(c);
      }
    }
  }
  // Registration order keeps the solve and the reports reproducible.
  std::sort(candidates_.begin(), candidates_.end(),
            [](const Candidate& a, const Candidate& b) { return a.p != b.p ? a.p < b.p : a.q < b.q; });
  contacts_.clear();
  for (const Candidate& c : candidates_) {
    if (!c.solve) continue;
    // The owner of a contact must be dynamic, as Resolve moves its first box in any case and the
    // second only if that is dynamic too.
    if (proxies_[static_cast<size_t>(c.p)].dynamic) contacts_.push_back({c.p, c.q});
    else contacts_.push_back({c.q, c.p});
  }
  std::sort(contacts_.begin(), contacts_.end(),
            [](const Contact& a, const Contact& b) { return a.owner != b.owner ? a.owner < b.owner : a.other < b.other; });
  // Notes where each body stood when its neighbours were gathered, so that drift is measured from
  // here.
  for (BodyState& state : states_) state.candidatesAt = state.offset;
}

// Shifts the boxes of the body but not its transform, which stays as it is until FinishBodies.
void PhysicsWorld::MoveBody(BodyState& state, const Vec3& delta) {
  state.offset += delta;
  for (int i = state.firstProxy; i >= 0; i = proxies_[static_cast<size_t>(i)].nextOfBody)
    proxies_[static_cast<size_t>(i)].box.Translate(delta);
}

bool PhysicsWorld::Resolve(int dynamicProxy, int otherProxy) {
  Proxy& p = proxies_[static_cast<size_t>(dynamicProxy)];
  Proxy& q = proxies_[static_cast<size_t>(otherProxy)];
  // Earlier pushes may have parted the two since they were gathered, and this is the cheap way to
  // find out.
  if (!p.box.aabb.Intersects(q.box.aabb)) return false;
  BoxContact contact;
  if (!overlaps_.Overlap(p.collider->serial_, q.collider->serial_, p.box, q.box, 0, &contact) || contact.depth <= kPenetrationSlop)
    return false;
  BodyState& a = states_[static_cast<size_t>(p.state)];
  Rigidbody& bodyA = *a.body;
  const Vec3 n = contact.normal;  // from p towards q
  if (q.dynamic) {
    BodyState& b = states_[static_cast<size_t>(q.state)];
    Rigidbody& bodyB = *b.body;
    const float total = a.mass + b.mass;
    // The lighter body gives way more: at depth 0.4 with masses 1 and 3, the first moves 0.3 and
    // the second 0.1.
    MoveBody(a, -n * (contact.depth * b.mass / total));
    MoveBody(b, n * (contact.depth * a.mass / total));
    // Approaching along the normal: both end with the shared (momentum-keeping) normal speed.
    const float approach = glm::dot(bodyA.velocity - bodyB.velocity, n);
    if (approach > 0) {
      // With masses 1 and 3 closing at 4, the impulse is 3: speeds of 4 and 0 both become 1.
      const float impulse = approach / (1.0f / a.mass + 1.0f / b.mass);
      bodyA.velocity -= n * (impulse / a.mass);
      bodyB.velocity += n * (impulse / b.mass);
    }
  } else {
    MoveBody(a, -n * contact.depth);
    const Vec3 surface = q.state >= 0 ? states_[static_cast<size_t>(q.state)].surfaceVelocity : Vec3(0);
    // Speed is taken relative to the surface, so a body at rest on a floor rising at 2 ends up
    // rising at 2. Only the part along the normal changes; sliding is left alone.
    const float into = glm::dot(bodyA.velocity - surface, n);
    if (into > 0) bodyA.velocity -= n * into;
  }
  return true;
}

// Asks with the same box order and margin as Resolve, so if neither box moves in between, the memo
// can answer Resolve from this test.
float PhysicsWorld::Penetration(int dynamicProxy, int otherProxy) const {
  const Proxy& p = proxies_[static_cast<size_t>(dynamicProxy)];
  const Proxy& q = proxies_[static_cast<size_t>(otherProxy)];
  BoxContact contact;
  if (!p.box.aabb.Intersects(q.box.aabb) || !overlaps_.Overlap(p.collider->serial_, q.collider->serial_, p.box, q.box, 0, &contact))
    return 0;
  return contact.depth;
}

void PhysicsWorld::SolvePenetrations() {
  GatherCandidates();
  for (int pass = 0; pass < kSolverPasses; ++pass) {
    bool moved = false;
    // Contacts are sorted by owner, so each run from start to end holds all the contacts of one
    // dynamic box.
    for (size_t start = 0, end = 0; start < contacts_.size(); start = end) {
      const int owner = contacts_[start].owner;
      for (end = start; end < contacts_.size() && contacts_[end].owner == owner; ++end) {}
      if (end - start == 1) {
        moved |= Resolve(owner, contacts_[start].other);
        continue;
      }
      // Deepest first: a runner crossing the seam of two floor pieces rises out of the one it stands on
      // before the sliver it touches of the next could push it back.
      deepest_.clear();
      for (size_t k = start; k < end; ++k) {
        const float depth = Penetration(owner, contacts_[k].other);
        if (depth > kPenetrationSlop) deepest_.emplace_back(depth, contacts_[k].other);
      }
      // Insertion sort, stable: a library stable sort would take a buffer from the heap every step.
      for (size_t i = 1; i < deepest_.size(); ++i)
        for (size_t j = i; j > 0 && deepest_[j - 1].first < deepest_[j].first; --j) std::swap(deepest_[j - 1], deepest_[j]);
      // Resolve measures each contact again, so one already cleared by a deeper push does nothing.
      // The |= calls it even when moved is already true.
      for (const auto& [depth, other] : deepest_) moved |= Resolve(owner, other);
    }
    if (!moved) break;
    // A body pushed beyond the margin may meet boxes that were not gathered.
    for (const BodyState& state : states_) {
      const Vec3 drift = glm::abs(state.offset - state.candidatesAt);
      if (drift.x > kBroadphaseMargin || drift.y > kBroadphaseMargin || drift.z > kBroadphaseMargin) {
        // Gathers for all bodies and resets every starting offset, so one drifting body is enough
        // to end the check. The next pass uses the new contacts, and FindPairs the new candidates.
        GatherCandidates();
        break;
      }
    }
  }
}

void PhysicsWorld::FinishBodies() {
  for (BodyState& state : states_) {
    Transform& t = state.body->transform();
    // The summed pushes reach the transform in one write, and a body that was not pushed is not
    // written to.
    if (state.offset != Vec3(0)) t.SetPosition(t.position() + state.offset);
    if (!state.dynamic) {
      // Taken after the step's own move, so the next Integrate sees only what happens from here
      // on.
      state.body->lastStepPosition_ = t.position();
      state.body->hasLastStep_ = true;
    }
  }
}

void PhysicsWorld::FindPairs() {
  current_.clear();
  for (const Candidate& c : candidates_) {
    const Proxy& p = proxies_[static_cast<size_t>(c.p)];
    const Proxy& q = proxies_[static_cast<size_t>(c.q)];
    const bool trigger = p.trigger || q.trigger;
    if (!trigger && !Collides(p.layer, q.layer)) continue;
    // Solved boxes may end up just apart, and the skin keeps them touching so that a resting body
    // does not exit and enter again. Triggers need a real overlap.
    const float margin = trigger ? 0.0f : kContactSkin;
    // Negative on an axis where the bounds overlap: centres 3 apart with extents 1 and 1 leave a
    // gap of 1.
    const Vec3 gap = glm::abs(p.box.aabb.center - q.box.aabb.center) - p.box.aabb.extents - q.box.aabb.extents;
    if (gap.x > margin || gap.y > margin || gap.z > margin) continue;
    if (!overlaps_.Overlap(p.collider->serial_, q.collider->serial_, p.box, q.box, margin, nullptr)) continue;
    Pair pair;
    pair.a = p.collider;
    pair.b = q.collider;
    // The smaller serial goes first, so two colliders give the same key in every step.
    if (pair.a->serial_ > pair.b->serial_) std::swap(pair.a, pair.b);
    pair.serialA = pair.a->serial_;
    pair.serialB = pair.b->serial_;
    pair.key = PairKey(pair.serialA, pair.serialB);
    pair.trigger = trigger;
    current_.push_back(pair);
  }
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return PairLess(x, y); });
}

void PhysicsWorld::ReportPairs() {
  enters_.clear();
  exits_.clear();
  {
    // Merge of two sorted lists: what stopped touching leaves, what started is reported below.
    std::vector<Pair>& kept = kept_;
    kept.clear();
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < current_.size()) {
      // If 1-2 and 1-3 were touching and now 1-3 and 1-4 are, then 1-2 exits, 1-3 is kept and 1-4
      // enters.
      if (j == current_.size() || (i < touching_.size() && PairLess(touching_[i], current_[j]))) {
        exits_.push_back(touching_[i++]);
      } else if (i == touching_.size() || PairLess(current_[j], touching_[i])) {
        enters_.push_back(current_[j++]);
      } else {
        kept.push_back(touching_[i++]);
        ++j;
      }
    }
    // Done before any hook runs, so a collider unregistered by one finds the current list. New
    // pairs are not in it yet, so a pair whose enter was never told gets no exit either.
    touching_.swap(kept);
  }
  for (const Pair& pair : exits_) Deliver(pair, false);
  for (const Pair& pair : enters_) {
    // An earlier hook may have disabled, destroyed or re-enabled one of the two.
    if (pair.a->serial_ != pair.serialA || pair.b->serial_ != pair.serialB) continue;
    // Inserted before the enter is told: if a hook disables one of the two, Unregister finds the
    // pair and reports its exit.
    touching_.insert(std::lower_bound(touching_.begin(), touching_.end(), pair,
                                      [](const Pair& x, const Pair& y) { return PairLess(x, y); }),
                     pair);
    Deliver(pair, true);
  }
}

// Tells the components on the collider's own object, then those on its body's object if that is
// another one. The live test runs before each call, since the call before it may have ended the
// pair.
template <typename Live>
void PhysicsWorld::Notify(BoxCollider& self, BoxCollider& other, Hook hook, const Live& live) {
  auto tell = [&](GameObject& go) {
    // Index loop: hooks may add components.
    for (size_t i = 0; i < go.components().size(); ++i) {
      Component* c = go.components()[i].get();
      if (!c->IsAlive()) continue;
      if (!live()) return;
      (c->*hook)(other);
    }
  };
  GameObject& own = self.gameObject();
  tell(own);
  Rigidbody* body = AttachedBody(self);
  if (body && &body->gameObject() != &own) tell(body->gameObject());
}

void PhysicsWorld::Deliver(const Pair& pair, bool enter) {
  // The flag comes from the pair as it was recorded, so an exit is of the same kind as its enter
  // even if isTrigger has changed since.
  const Hook hook = pair.trigger ? (enter ? &Component::OnTriggerEnter : &Component::OnTriggerExit)
                                 : (enter ? &Component::OnCollisionEnter : &Component::OnCollisionExit);
  if (enter) {
    // An enter stops as soon as the pair has ended: its exit has then been reported already.
    auto live = [&] { return pair.a->serial_ == pair.serialA && pair.b->serial_ == pair.serialB; };
    Notify(*pair.a, *pair.b, hook, live);
    Notify(*pair.b, *pair.a, hook, live);
  } else {
    // When Unregister sends an exit, the collider's serial is already 0, so the test used for
    // enters would stop every call.
    auto always = [] { return true; };
    Notify(*pair.a, *pair.b, hook, always);
    Notify(*pair.b, *pair.a, hook, always);
  }
}

// ---- Queries ------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, unsigned layerMask, RaycastHit& hit,
                           bool hitTriggers) const {
  const float length = glm::length(ray.direction);
  // Written as negated comparisons so that NaN is refused too, along with a zero direction or a
  // negative distance.
  if (!(length > 0) || !(maxDistance >= 0)) return false;
  Ray unit = ray;
  // With a unit direction the distances are in world units, as maxDistance is.
  unit.direction /= length;
  bool found = false;
  float nearest = maxDistance;
  for (BoxCollider* collider : colliders_) {
    if (!collider->IsActiveAndEnabled() || (collider->isTrigger && !hitTriggers)) continue;
    const int layer = collider->gameObject().layer();
    // A layer outside the table has no bit in the mask, so a ray does not hit it.
    if (!ValidLayer(layer) || (layerMask & LayerMask(layer)) == 0) continue;
    // Read from the transform as it is now, not from the proxies, so moves made since the last
    // step count.
    const OrientedBox& box = collider->worldBox();
    float distance = 0;
    Vec3 normal(0);
    // A hit exactly at maxDistance counts. Of two boxes at the same distance, the one registered
    // first is kept.
    if (!RayHitsBox(unit, box, distance, normal) || distance > nearest || (found && distance == nearest)) continue;
    found = true;
    nearest = distance;
    hit.collider = collider;
    hit.distance = distance;
    hit.point = unit.GetPoint(distance);
    hit.normal = normal;
  }
  return found;
}

}  // namespace platform
