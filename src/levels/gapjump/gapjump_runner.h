#pragma once
#include "menu/country_manager.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/tween/tween.h"

namespace platform {
class Animator;
class BoxCollider;
class CharacterVisual;
class Rigidbody;
class Transform;
}  // namespace platform

namespace quizdown {

// What the player's runner and the AI runners of a gap-jump level share: running straight on at a steady
// speed, stopping at a gap, the jump over it (an animation, then one impulse), growing a step with every
// jump, and running on a moment after landing on the next segment.
class GapJumpRunner : public platform::Component {
 public:
  static constexpr float jumpForceDelay = 0.65f;     // game seconds from "Jump" to the impulse
  static constexpr float runAgainDelay = 0.23f;      // game seconds from the landing to running
  static constexpr float scaleTweenDur = 0.92f;      // game seconds
  static constexpr float scaleIncreasePerCorrectAnswer = 0.2f;
  static constexpr float groundParticleOffsetY = -0.9f;
  static constexpr float groundParticleOffsetZ = 1.2f;
  static constexpr const char* landTag = "JumpLandHitbox";
  static constexpr const char* groundHitEffect = "Ground Hit";
  static platform::Vec3 JumpImpulse() { return {0, 5.8f, 8.5f}; }  // world axes: up and forward

  // Scene data. The running velocity is movementSpeed x the fixed physics step, along +z.
  float movementSpeed = 400;
  platform::Ref<platform::Transform> playerModel;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::CharacterVisual> flag;  // wears the country's flag
  // Height of the body's middle above the object's origin: the landing effect's offsets count from there.
  float bodyCentreY = 0;

  bool hasStarted = false;
  platform::Ref<platform::Rigidbody> rb;
  Country country;
  bool isRunning = false;
  bool isJumping = false;
  float currentScaleAmount = 1;

  // A segment's stop trigger: stand still at the gap and think.
  void StopRunning();
  // A right answer: the jump animation now, the impulse over the gap a moment later, one size step up.
  void Jump();

  void FixedUpdate() override;
  void OnTriggerEnter(platform::BoxCollider& other) override;

 protected:
  // The first-frame part both runners share.
  void SetUpRunner();
  // Whether movement sets the velocity this step (the player also needs canMove).
  virtual bool MovesNow() const { return hasStarted && !isJumping; }
  // The player feels its landings.
  virtual bool FeelsLanding() const { return false; }

 private:
  void OnJumpLanded();
  platform::Routine _AddJumpForceAfter(float delay);
  platform::Routine _StartRunningAgainAfter(float delay);

  platform::TweenPtr scaleTween_;
};

}  // namespace quizdown
