#pragma once
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace platform {

// A place the main camera can be shown from. The camera brain shows the switched-on one (object active,
// component enabled) of highest priority, the latest switched on among equals, and blends between them.
// Convention: +z forward, +y up; the pose looks along its rotation's +z.
class VirtualCamera : public Component {
 public:
  int priority = 10;
  // Position: the follow target's position plus followOffset (world axes); without one, this object's own.
  Ref<Transform> follow;
  Vec3 followOffset{0};
  // Aims at this target; without one, this object's own rotation.
  Ref<Transform> lookAt;
  // Turns the offset by orbitHeading degrees around the follow target's up axis (the sense of a yaw).
  bool orbital = false;
  float orbitHeading = 0;
  float fieldOfView = 60;  // vertical, degrees
  // Seconds of lag in following the target, in real time; 0 follows rigidly.
  float followDamping = 0;

  bool IsSwitchedOn() const { return IsActiveAndEnabled(); }
  // Grows each time a camera is switched on: the later, the higher.
  long activationStamp() const { return activationStamp_; }

  // The pose shown, as of the brain's last update (the damped follow included); the wanted pose before that.
  Vec3 position() const { return posed_ ? position_ : WantedPosition(); }
  Quat rotation() const { return posed_ ? rotation_ : AimFrom(position()); }
  // The position it heads for now, before damping.
  Vec3 WantedPosition() const;
  // The rotation aiming from `from` (at lookAt, or this object's own).
  Quat AimFrom(const Vec3& from) const;

  // A rotation whose +z is `forward` and whose +y leans to `up`.
  static Quat LookRotation(const Vec3& forward, const Vec3& up = Up());

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraBrain;
  void UpdatePose(float realSeconds);

  long activationStamp_ = 0;
  bool posed_ = false;
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
};

}  // namespace platform
