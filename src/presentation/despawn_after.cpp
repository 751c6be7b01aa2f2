/*
 * Leaving the pool starts two independent waits, one to play the particles, one to despawn;
 * returning stops both.
 */
#include "presentation/despawn_after.h"

#include "platform/game_object.h"
#include "platform/object_pool.h"
#include "platform/particles/particle_effect.h"
#include "platform/world.h"

namespace quizdown {

void DespawnAfter::OnTakenFromPool() {
  // A wait left from an earlier take would despawn this one early.
  StopAllRoutines();
  StartRoutine(_PlayAfterDelay());
  StartRoutine(_DespawnAfterDelay());
}

void DespawnAfter::OnReturnedToPool() {
  if (platform::ParticleEffect* effect = gameObject().GetComponent<platform::ParticleEffect>()) effect->Stop();
  StopAllRoutines();
}

platform::Routine DespawnAfter::_PlayAfterDelay() {
  co_await platform::WaitForSeconds(playDelay);
  if (platform::ParticleEffect* effect = gameObject().GetComponent<platform::ParticleEffect>()) effect->Play();
}

platform::Routine DespawnAfter::_DespawnAfterDelay() {
  // Both waits start together, so this one includes playDelay: 0.5 and 1 despawn at 1.5 seconds.
  co_await platform::WaitForSeconds(static_cast<double>(playDelay) + static_cast<double>(delay));
  world().pool().Despawn(gameObject());
}

}  // namespace quizdown
