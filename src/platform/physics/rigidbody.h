#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

enum class ForceMode {
  Force,           // mass-dependent, over the step: velocity += F / mass * dt
  Impulse,         // mass-dependent, at once: velocity += F / mass
  Acceleration,    // mass-independent, over the step: velocity += a * dt
  VelocityChange,  // mass-independent, at once: velocity += v
};

// A moving body. Dynamic bodies fall, take forces and are pushed out of solid colliders; kinematic ones
// move only where MovePosition/MoveRotation (or their transform) puts them and push dynamic bodies aside.
// Its colliders are the BoxColliders on its object and on children without a body of their own.
class Rigidbody final : public Component {
 public:
  static constexpr float kMinimumMass = 1e-4f;  // a zero or negative mass is taken as this

  Vec3 velocity{0};
  Vec3 angularVelocity{0};  // radians per second about the world axes
  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;
  float drag = 0;  // linear damping per second: each step scales velocity by 1 / (1 + drag * dt)

  ~Rigidbody() override;

  // Applied at the next physics step, after integration; a dynamic body still collides there.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  // Accumulates until the next physics step, then cleared. Kinematic bodies ignore forces.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  float EffectiveMass() const { return mass > kMinimumMass ? mass : kMinimumMass; }

  Vec3 force_{0};
  Vec3 acceleration_{0};
  Vec3 impulse_{0};
  Vec3 velocityChange_{0};
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vec3 movePosition_{0};
  Quat moveRotation_{1, 0, 0, 0};
  uint32_t serial_ = 0;      // registration number; 0 while not registered
  Vec3 lastStepPosition_{0};  // where the last step left it: gives a kinematic body's speed
  bool hasLastStep_ = false;
};

}  // namespace platform
