/*
 * Plays the effects and music loops of a sound book by name. A name is looked up among the clips
 * already rendered, then in the book, and the clip goes to the mixer. Mix then draws blocks from
 * the mixer up to a given time and hands each one to the sinks in turn. The mixer's count of
 * frames is the position reached so far, and it is what Mix compares the asked time with.
 */
#include "platform/services/mixed_sound.h"

#include <cmath>

#include "audio/synth.h"
#include "platform/services/content_store.h"
#include "platform/services/log.h"

namespace platform {

MixedSound::MixedSound(const ContentStore& content) {
  std::string error;
  const auto text = content.Read(kBookPath, &error);
  if (!text) {
    Log::Warning(std::string("No sound book (") + kBookPath + (error.empty() ? "" : ": " + error) + "): the game plays silently.");
    return;
  }
  std::vector<std::string> problems;
  book_ = audio::ParseSoundBook(*text, &problems);
  for (const std::string& p : problems) Log::Warning(std::string(kBookPath) + ": " + p);
}

void MixedSound::WarnUnknown(std::string_view name, const char* what) {
  // Effects and music share this set, so a name missing as both is told once, with the kind that
  // was asked for first.
  if (warned_.insert(std::string(name)).second)
    Log::Warning(std::string("The sound book has no ") + what + " named '" + std::string(name) + "'; it stays silent.");
}

std::shared_ptr<const audio::Clip> MixedSound::Effect(std::string_view name) {
  // The prefix keeps an effect and a loop of the same name apart in the shared cache.
  const std::string key = "effect:" + std::string(name);
  if (const auto it = clips_.find(key); it != clips_.end()) return it->second;
  const auto recipe = book_.effects.find(name);
  if (recipe == book_.effects.end()) return nullptr;
  auto clip = std::make_shared<audio::Clip>();
  clip->samples = audio::RenderEffect(recipe->second);
  clip->duck = recipe->second.duck;
  clip->minInterval = recipe->second.minInterval;
  return clips_[key] = std::move(clip);
}

std::shared_ptr<const audio::Clip> MixedSound::Loop(std::string_view name) {
  const std::string key = "music:" + std::string(name);
  if (const auto it = clips_.find(key); it != clips_.end()) return it->second;
  const auto recipe = book_.music.find(name);
  if (recipe == book_.music.end()) return nullptr;
  auto clip = std::make_shared<audio::Clip>();
  clip->samples = audio::RenderMusic(recipe->second);
  return clips_[key] = std::move(clip);
}

void MixedSound::StartEffect(std::string_view name, float pitch) {
  // Leaving before the lookup means that nothing is rendered, and an unknown name is not warned
  // about, while there is no sink.
  if (sinks_.empty()) return;
  auto clip = Effect(name);
  if (!clip) return WarnUnknown(name, "effect");
  mixer_.PlayEffect(std::move(clip), 1.0f, pitch);
}

void MixedSound::AddSink(Sink sink) {
  // Mix does nothing without a sink, so the mixer lags behind the clock; without this skip the
  // first sink would be sent the whole missed stretch at the next Mix.
  if (sinks_.empty()) mixer_.SkipTo(static_cast<std::uint64_t>(std::ceil(clock() * audio::kSampleRate)));
  sinks_.push_back(std::move(sink));
}

// The loop is kept even while nothing hears it, so a device opened later starts with it.
void MixedSound::StartMusic(std::string_view name) {
  auto clip = name.empty() ? nullptr : Loop(name);
  if (!clip && !name.empty()) WarnUnknown(name, "music loop");
  // An empty name and an unknown one both reach the mixer as a null clip.
  mixer_.PlayMusic(std::move(clip), kMusicFadeSeconds);
}

void MixedSound::BusSwitched(SoundBus bus, bool on) {
  mixer_.SetBusOn(bus == SoundBus::Music ? audio::Bus::Music : audio::Bus::Effects, on);
}

void MixedSound::Suspend(bool suspended) {
  if (onSuspend) onSuspend(suspended);
}

void MixedSound::FadeEffects() { mixer_.FadeOutEffects(kEffectsFadeSeconds); }

void MixedSound::Mix(double untilSeconds) {
  if (sinks_.empty()) return;
  const auto until = static_cast<std::uint64_t>(std::ceil(untilSeconds * audio::kSampleRate));
  std::int16_t block[audio::kBlockSamples];
  // Blocks are mixed whole, so the last may run past `until`; the next call goes on from
  // framesMixed() and mixes that much less.
  while (mixer_.framesMixed() < until) {
    mixer_.MixBlock(block);
    for (const Sink& sink : sinks_) sink(block, audio::kBlockSamples);
  }
}

}  // namespace platform
