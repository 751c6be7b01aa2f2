/*
 * Works out where a virtual camera stands and looks. The brain calls UpdatePose each frame, which
 * moves the position towards the wanted one and then aims from the place reached, so a lagging
 * camera still faces its target.
 */
#include "platform/camera/virtual_camera.h"

#include <cmath>

#include "platform/camera/camera_brain.h"
#include "platform/world.h"

namespace platform {

void VirtualCamera::OnEnable() {
  activationStamp_ = world().cameras().SwitchedOn(*this);
  posed_ = false;  // switched on: no lag from where it was last time
}

void VirtualCamera::OnDisable() { world().cameras().SwitchedOff(*this); }

Vec3 VirtualCamera::WantedPosition() const {
  const Transform* target = follow.Get();
  if (!target) return transform().position();
  Vec3 offset = followOffset;
  if (orbital) offset = glm::angleAxis(glm::radians(orbitHeading), glm::normalize(target->up())) * offset;
  return target->position() + offset;
}

Quat VirtualCamera::AimFrom(const Vec3& from) const {
  if (const Transform* target = lookAt.Get()) {
    const Vec3 toTarget = target->position() - from;
    // A target at the camera's own position gives no direction to normalize, so the object's
    // rotation is used.
    if (glm::dot(toTarget, toTarget) > 1e-12f) return LookRotation(glm::normalize(toTarget));
  }
  return transform().rotation();
}

Quat VirtualCamera::LookRotation(const Vec3& forward, const Vec3& up) { return platform::LookRotation(forward, up); }

void VirtualCamera::UpdatePose(float realSeconds) {
  const Vec3 wanted = WantedPosition();
  if (!posed_ || followDamping <= 0 || !follow) {
    position_ = wanted;
  } else {
    // Closes the same share of the gap per second at any frame rate.
    const float share = 1 - std::exp(-realSeconds / followDamping);
    // With damping 0.5, one step of 0.5 s closes 1 - e^-1, about 63%; two steps of 0.25 s close
    // the same.
    position_ += (wanted - position_) * share;
  }
  rotation_ = AimFrom(position_);
  posed_ = true;
}

}  // namespace platform
