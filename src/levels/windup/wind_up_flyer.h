#pragma once
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Animator;
class BoxCollider;
class CharacterVisual;
class ParticleEffect;
class Rigidbody;
class Transform;
}  // namespace platform

namespace quizdown {

// A contestant of the wind-up round. Each right answer adds its difficulty to the score and winds up the
// propeller hat; at take-off the score becomes a random multiplied score that sets how hard and how long
// the flyer is pushed forward, and the flyer rises, holds, sinks and lands on the floor. The player's and
// the AIs' flyers share all of this; they differ in who answers and in what a landing reports.
class WindUpFlyer : public platform::Component {
 public:
  static constexpr float hatRotateMulti = 20.0f;
  static constexpr float groundParticleOffsetY = -0.6f;
  static constexpr float groundParticleOffsetZ = 0.0f;
  static constexpr float scaleIncreasePerCorrectAnswer = 0.2f;
  static constexpr float floatTriggerDelay = 1.9f;  // real seconds from take-off to the "float" trigger
  static constexpr const char* floorTag = "Wind Up Floor";

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Rigidbody> rb;
  platform::Ref<platform::Transform> startingBlock;
  platform::Ref<platform::CharacterVisual> flag;  // wears the country flag on its back
  platform::Ref<platform::Transform> hat;
  platform::Ref<platform::Transform> hatPropeller;
  platform::Ref<platform::ParticleEffect> twistParticle;
  platform::Ref<platform::ParticleEffect> chargeParticle;

  platform::Vec2 randomMultiplierRange{0.8f, 1.2f};
  float ascentTime = 1.5f;
  float descentTime = 2.0f;
  float standardHoldTime = 1.0f;
  float maxUpAcceleration = 400.0f;
  float standardMaxForwardAcceleration = 400.0f;
  float standardMultiScore = 6.0f;
  platform::Vec2 scoreMultiplierEffectRange{0.2f, 2.0f};

  int levelScore = 0;
  bool isFlying = false;
  bool detectFloor = false;
  float upAcceleration = 0;
  float forwardAcceleration = 0;
  platform::Vec3 hatStartScale{1};
  float currentScaleAmount = 1;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(platform::BoxCollider& other) override;

  // A right answer, after the score has grown by its difficulty.
  virtual void WindUpHat();
  void TakeOff();
  // Metres flown along the course: z from the starting block.
  float GetDistance() const;
  float GetFinalMultipliedScore();
  bool hasLanded() const { return hasLanded_; }

 protected:
  // What only the player does at its landing: a haptic as it touches down, quest progress once posted.
  virtual void OnTouchDown() {}
  virtual void OnDistancePosted() {}

 private:
  void Descend();
  void OnLanded();
  platform::Routine _AnimateFloatAfterDelay(float delay);
  platform::Routine _DoAscent(float finalMultiScore);
  platform::Routine _DoDescent();

  bool hasLanded_ = false;
};

}  // namespace quizdown
