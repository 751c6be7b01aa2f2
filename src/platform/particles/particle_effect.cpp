#include "platform/particles/particle_effect.h"

#include "platform/world.h"

namespace platform {

void ParticleEffect::Play() {
  playing_ = true;
  playTime_ = 0;
  ++timesPlayed_;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play();
}

// An effect of a hidden object is gone, not paused.
void ParticleEffect::OnDisable() { Stop(); }

void ParticleEffect::Update() {
  if (!playing_) return;
  playTime_ += world().time().deltaTime;
  // Frame times summed in floats fall a hair short of round durations.
  if (!loop && playTime_ >= duration - 1e-5f) playing_ = false;
}

}  // namespace platform
