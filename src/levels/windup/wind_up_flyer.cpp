/*
 * Carries a contestant from right answers to the posted distance. WindUpHat grows the flyer with
 * each right answer, and TakeOff turns the score into one random total. Routines then shape the
 * two acceleration fields over time while FixedUpdate applies them to the body. The first floor
 * contact after the ascent ends the flight and posts the distance to the scoreboard.
 */
#include "levels/windup/wind_up_flyer.h"

#include <algorithm>

#include "levels/windup/wind_up_scoreboard_behavior.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/object_pool.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"

namespace quizdown {

void WindUpFlyer::Start() {
  // Kept as the scale each winding returns to; reading it during a winding would pick up a hat
  // already swollen.
  if (hat) hatStartScale = hat->localScale();
  currentScaleAmount = 1;
}

void WindUpFlyer::WindUpHat() {
  platform::Tweens& tweens = world().tweens();
  auto sequence = tweens.Sequence();
  if (hatPropeller)
    sequence->Append(tweens.LocalRotate(*hatPropeller, {0, 3600, 0}, {0, 0, 0}, 1.2f)->SetEase(platform::Ease::OutCirc));
  if (hat) {
    sequence->Join(tweens.Scale(*hat, hatStartScale * 1.82f, 0.6f));
    sequence->Append(tweens.Scale(*hat, hatStartScale, 0.6f));
  }
  if (twistParticle) twistParticle->Play();
  // The first right answer only starts the effect. Later ones resize it by the score: 5 points
  // give 1 + 4 * 0.25 = 2.
  if (chargeParticle) {
    if (chargeParticle->IsPlaying())
      chargeParticle->transform().SetLocalScale(platform::Vec3(1 + static_cast<float>(levelScore - 1) * 0.25f));
    else
      chargeParticle->Play();
  }
  // The target is a running total, not the present scale, so an answer during the 0.92-second
  // growth loses nothing: three answers end at 1.6.
  currentScaleAmount += scaleIncreasePerCorrectAnswer;
  tweens.Scale(transform(), platform::Vec3(currentScaleAmount), 0.92f);
}

// Each point draws its own factor, so with the default range a score of 6 gives between 4.8 and
// 7.2, and a score of 0 gives 0.
float WindUpFlyer::GetFinalMultipliedScore() {
  float total = 0;
  for (int i = 0; i < levelScore; ++i) total += world().random().Range(randomMultiplierRange.x, randomMultiplierRange.y);
  return total;
}

void WindUpFlyer::TakeOff() {
  if (animator) animator->Play("Pre-Float");
  isFlying = true;
  StartRoutine(_DoAscent(GetFinalMultipliedScore()));
  StartRoutine(_AnimateFloatAfterDelay(floatTriggerDelay));
}

void WindUpFlyer::FixedUpdate() {
  if (!isFlying) return;
  const float dt = world().time().fixedDeltaTime;
  // The thrust is scaled by the step once before it is applied as an acceleration: the fields are sized so.
  if (rb) rb->AddForce(platform::Vec3(0, upAcceleration * dt, forwardAcceleration * dt), platform::ForceMode::Acceleration);
  if (hatPropeller) hatPropeller->Rotate({0, forwardAcceleration * hatRotateMulti * dt, 0});
}

void WindUpFlyer::OnCollisionEnter(platform::BoxCollider& other) {
  // Contacts before the ascent has ended (the starting block) are not the landing.
  if (!detectFloor || other.gameObject().tag() != floorTag) return;
  // Cleared before landing so that a second floor contact cannot post another distance.
  detectFloor = false;
  OnLanded();
}

float WindUpFlyer::GetDistance() const {
  const float start = startingBlock ? startingBlock->position().z : 0.0f;
  return transform().position().z - start;
}

platform::Routine WindUpFlyer::_AnimateFloatAfterDelay(float delay) {
  co_await platform::WaitForSecondsRealtime(delay);
  if (animator) animator->SetTrigger("float");
  if (twistParticle) twistParticle->Play();
}

platform::Routine WindUpFlyer::_DoAscent(float finalMultiScore) {
  // With the default fields a total of 6 gives k = 1. A total of 0 is raised to 0.2, so even a
  // flyer without points moves: peak 80, hold 0.2 seconds. A total of 15 is cut from 2.5 to 2.
  // Only the forward push and the hold depend on k; the lift does not.
  const float k = std::clamp(standardMultiScore > 0 ? finalMultiScore / standardMultiScore : 0.0f,
                             scoreMultiplierEffectRange.x, scoreMultiplierEffectRange.y);
  const float peakForward = k * standardMaxForwardAcceleration;
  const float hold = k * standardHoldTime;

  for (float clock = 0; clock < ascentTime; clock += world().time().deltaTime) {
    upAcceleration = maxUpAcceleration * clock / ascentTime;
    forwardAcceleration = peakForward * clock / ascentTime;
    co_await platform::NextFrame();
  }
  detectFloor = true;
  // The loop stops short of the full value on its last frame, so the peaks are set exactly here.
  upAcceleration = maxUpAcceleration;
  forwardAcceleration = peakForward;
  const float startScale = chargeParticle ? chargeParticle->transform().localScale().x : 0.0f;

  for (float clock = 0; clock < hold; clock += world().time().deltaTime) {
    // The loop runs only while clock is below hold, so a hold of zero never reaches this division.
    if (chargeParticle) chargeParticle->transform().SetLocalScale(platform::Vec3(startScale * (1 - clock / hold)));
    co_await platform::NextFrame();
  }
  if (chargeParticle) {
    chargeParticle->Stop();
    chargeParticle->transform().SetLocalScale(platform::Vec3(0));
  }
  Descend();
}

void WindUpFlyer::Descend() { StartRoutine(_DoDescent()); }

platform::Routine WindUpFlyer::_DoDescent() {
  // Kept apart because the loop overwrites upAcceleration; fading from the changing field would
  // compound the decrease.
  const float startUp = upAcceleration;
  for (float clock = 0; clock < descentTime; clock += world().time().deltaTime) {
    upAcceleration = startUp * (1 - clock / descentTime);
    co_await platform::NextFrame();
  }
  upAcceleration = 0;
  if (twistParticle) twistParticle->Stop();
  // The forward thrust stays on until the landing.
}

void WindUpFlyer::OnLanded() {
  // Stops the pushes in FixedUpdate; the velocity is zeroed below because the body would otherwise
  // keep its speed.
  isFlying = false;
  hasLanded_ = true;
  OnTouchDown();
  if (rb) rb->velocity = platform::Vec3(0);
  if (animator) animator->SetTrigger("land");
  const platform::Vec3 at = transform().position() + platform::Vec3(0, groundParticleOffsetY, groundParticleOffsetZ);
  world().pool().Spawn("Ground Hit", at);
  // Posted after hasLanded_ is set, so hasLanded() is already true for whatever the scoreboard
  // does in response.
  if (WindUpScoreboardBehavior::Instance) WindUpScoreboardBehavior::Instance->PostDistance(*this, GetDistance());
  OnDistancePosted();
}

}  // namespace quizdown
