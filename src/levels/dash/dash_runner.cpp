#include "levels/dash/dash_runner.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"

namespace quizdown {

namespace {
// Sizes are whole steps above 1, so this only absorbs the rounding of the float steps.
constexpr float kSizeOneTolerance = 1e-4f;
}  // namespace

void DashRunner::SetUpRunner() {
  if (!rb) rb = gameObject().GetComponent<platform::Rigidbody>();
  currentScaleAmount = 1;
}

void DashRunner::ShowFlag() {
  if (flag) flag->flagSprite = country.flagSprite;
}

void DashRunner::PlayHappyParticle() {
  if (psHappy) psHappy->Play();
  platform::Ref<platform::ParticleEffect> effect = psHappy;
  Invoke("StopHappyParticle", happyParticleDur, [effect] {
    if (effect) effect->Stop();
  });
  currentScaleAmount += scaleIncreasePerCorrectAnswer;
  TweenToCurrentScale();
}

void DashRunner::StartTiptoe() {
  if (animator) animator->SetBool("tiptoe", true);
  if (psAngry) psAngry->Play();
  if (std::abs(currentScaleAmount - 1.0f) > kSizeOneTolerance) {
    currentScaleAmount -= scaleIncreasePerCorrectAnswer;
    TweenToCurrentScale();
  }
}

void DashRunner::StopTiptoe() {
  if (animator) animator->SetBool("tiptoe", false);
  if (psAngry) psAngry->Stop();
}

void DashRunner::TweenToCurrentScale() {
  // A step taken while the last one still plays starts from where that one got to.
  if (scaleTween_) scaleTween_->Kill();
  scaleTween_ = world().tweens().Scale(transform(), currentScaleAmount, scaleTweenDur);
}

}  // namespace quizdown
