#pragma once
#include "menu/country_manager.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class Animator;
class CharacterVisual;
class ParticleEffect;
class Rigidbody;
}  // namespace platform

namespace quizdown {

// What the player's runner and the AI runners of a dash level share: the values the course sets on them
// (speed factor, animation, the can-move flag) and growing a step on a right door, shrinking on tiptoe.
class DashRunner : public platform::Component {
 public:
  static constexpr float scaleIncreasePerCorrectAnswer = 0.2f;
  static constexpr float scaleTweenDur = 0.92f;      // game seconds
  static constexpr float happyParticleDur = 3.2f;    // game seconds the right-answer effect plays

  platform::Ref<platform::Animator> animator;
  bool canMove = false;  // set at round start and by speed surfaces; movement does not read it
  platform::Ref<platform::CharacterVisual> flag;  // wears the country's flag
  float speedMultiplier = 1;  // factor on forward speed: speed surfaces set it, the finish line zeroes it
  platform::Ref<platform::ParticleEffect> psHappy;
  platform::Ref<platform::ParticleEffect> psAngry;
  bool hasStarted = false;
  platform::Ref<platform::Rigidbody> rb;
  Country country;
  float currentScaleAmount = 1;

  virtual void StartRound() = 0;
  // A right door: the happy effect and one size step up.
  void PlayHappyParticle();
  // On a slowing surface: walks on tiptoe, looks cross and, unless already at size 1, shrinks a step.
  void StartTiptoe();
  void StopTiptoe();

 protected:
  // The first-frame part both runners share.
  void SetUpRunner();
  void ShowFlag();

 private:
  void TweenToCurrentScale();
  platform::TweenPtr scaleTween_;
};

}  // namespace quizdown
