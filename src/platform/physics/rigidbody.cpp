/*
 * Stores motion requests for the next physics step and keeps the body registered with the world's
 * physics while enabled.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics_world.h"
#include "platform/world.h"

namespace platform {

Rigidbody::~Rigidbody() {
  // World::Destroy always disables first; this only guards against a body freed some other way.
  if (serial_ != 0) world().physics().Forget(*this);
}

void Rigidbody::MovePosition(const Vec3& position) {
  // A later call before the step replaces this target, whereas AddForce calls add up.
  movePosition_ = position;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  moveRotation_ = glm::normalize(rotation);
  hasMoveRotation_ = true;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  // Separate sums, because mass and dt enter each mode differently: Force calls of 3 and 4 along x
  // leave 7 in force_.
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Impulse: impulse_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
  }
}

void Rigidbody::OnEnable() { world().physics().Register(*this); }
void Rigidbody::OnDisable() { world().physics().Unregister(*this); }
void Rigidbody::OnDestroy() { world().physics().Unregister(*this); }

}  // namespace platform
