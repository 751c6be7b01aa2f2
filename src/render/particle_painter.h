#pragma once
#include <string>

#include "platform/math.h"
#include "render/scene_buckets.h"
#include "render/sprite_source.h"

namespace render {

// One look at a particle effect: where it is, how long it has played, and whether it still emits.
// Particles follow from these alone (each one's path is drawn from a hash of the effect, the play and
// its number), so a burst looks the same however often it is drawn.
struct ParticleMoment {
  std::string kind;      // "confetti", "happy", "angry", "speed", "ground hit"; others sparkle
  platform::Vec3 position{0};
  platform::Quat rotation{1, 0, 0, 0};
  float scale = 1;
  float seconds = 0;     // since the play began
  float emitUntil = 1e9f;  // seconds after which nothing new is emitted (the effect was stopped)
  bool loop = false;
  float duration = 1;
  unsigned seed = 0;     // differs per effect and per play
  bool calm = false;     // the player asks for calmer motion: fewer pieces, a lower throw
};

// The longest a particle of that kind lives: how long a stopped effect keeps being drawn.
float ParticleLifetime(const std::string& kind);
// Adds the living particles as quads (one sorted group).
void PaintParticles(const ParticleMoment& moment, const ViewAxes& view, SpriteSource& sprites, SceneBuckets& out);

}  // namespace render
