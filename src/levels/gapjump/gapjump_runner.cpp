#include "levels/gapjump/gapjump_runner.h"

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/object_pool.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/haptics.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"
#include "state/sound_cues.h"

namespace quizdown {

void GapJumpRunner::SetUpRunner() {
  if (!rb) rb = gameObject().GetComponent<platform::Rigidbody>();
  currentScaleAmount = 1;
}

void GapJumpRunner::FixedUpdate() {
  if (!MovesNow() || !rb) return;
  // Overwritten every step: a runner on the track never drifts under gravity; only a jump leaves the
  // velocity to physics.
  rb->velocity = isRunning ? platform::Vec3(0, 0, movementSpeed * world().time().fixedDeltaTime) : platform::Vec3(0);
}

void GapJumpRunner::StopRunning() {
  isRunning = false;
  // At rest at once, not one step later.
  if (rb && !isJumping) rb->velocity = platform::Vec3(0);
  if (animator) animator->Play("Think");
}

void GapJumpRunner::Jump() {
  isJumping = true;
  if (animator) animator->Play("Jump");
  StartRoutine(_AddJumpForceAfter(jumpForceDelay));
  currentScaleAmount += scaleIncreasePerCorrectAnswer;
  // A step taken while the last one still plays starts from where that one got to.
  if (scaleTween_) scaleTween_->Kill();
  scaleTween_ = world().tweens().Scale(transform(), currentScaleAmount, scaleTweenDur);
}

platform::Routine GapJumpRunner::_AddJumpForceAfter(float delay) {
  co_await platform::WaitForSeconds(delay);
  if (rb) rb->AddForce(JumpImpulse(), platform::ForceMode::Impulse);
}

void GapJumpRunner::OnTriggerEnter(platform::BoxCollider& other) {
  if (other.gameObject().CompareTag(landTag)) OnJumpLanded();
}

void GapJumpRunner::OnJumpLanded() {
  if (FeelsLanding()) {
    world().haptics().Play(platform::HapticKind::LightImpact);
    world().sound().Play(cue::kLand);
  }
  const platform::Vec3 at =
      transform().position() + platform::Vec3(0, bodyCentreY + groundParticleOffsetY, groundParticleOffsetZ);
  world().pool().Spawn(groundHitEffect, at);
  StartRoutine(_StartRunningAgainAfter(runAgainDelay));
}

platform::Routine GapJumpRunner::_StartRunningAgainAfter(float delay) {
  co_await platform::WaitForSeconds(delay);
  isRunning = true;
  isJumping = false;
  transform().SetRotation(platform::Quat(1, 0, 0, 0));
  if (animator) animator->Play("Run");
}

}  // namespace quizdown
