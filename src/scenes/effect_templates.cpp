/*
 * Registers a short one-shot landing effect that plays at once and removes itself, so whoever
 * spawns it has nothing to clean up.
 */
#include "scenes/effect_templates.h"

#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "presentation/despawn_after.h"

namespace scenes {

namespace {
constexpr float kGroundHitPlayDelay = 0;
// Longer than the effect's 0.65 s, which leaves 0.25 s after it ends before the object goes.
constexpr float kGroundHitLife = 0.9f;  // seconds after it plays, then back to the pool
constexpr float kGroundHitDuration = 0.65f;
}  // namespace

void RegisterEffectTemplates(platform::World& world) {
  world.registry().AddTemplate("Ground Hit", [](platform::GameObject& root) {
    auto& effect = root.AddComponent<platform::ParticleEffect>();
    effect.kind = "ground hit";
    effect.duration = kGroundHitDuration;
    auto& despawn = root.AddComponent<quizdown::DespawnAfter>();
    despawn.playDelay = kGroundHitPlayDelay;
    despawn.delay = kGroundHitLife;
  });
}

}  // namespace scenes
