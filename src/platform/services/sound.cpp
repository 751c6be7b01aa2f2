#include "platform/services/sound.h"

#include <algorithm>

#include "platform/services/newest_kept.h"

namespace platform {
namespace {
constexpr std::size_t kKeptRequests = 4096;
// A frame longer than this (a stall, a debugger) does not become a long burst of mix at once.
constexpr double kLongestFrame = 0.25;
}  // namespace

void Sound::Record(std::string_view name, SoundBus bus) {
  MakeRoomForOne(played_, kKeptRequests);
  played_.push_back({std::string(name), bus, clock_});
}

void Sound::Play(std::string_view effect, float pitch) {
  if (!enabled(SoundBus::Effects) || suspended_) return;
  Record(effect, SoundBus::Effects);
  StartEffect(effect, pitch);
}

void Sound::PlayMusic(std::string_view loop) {
  if (loop == music_) return;
  music_ = std::string(loop);
  if (!enabled(SoundBus::Music)) return;
  Record(loop, SoundBus::Music);
  StartMusic(loop);
}

void Sound::SetEnabled(SoundBus bus, bool on) {
  const int i = static_cast<int>(bus);
  overridden_[i] = false;
  if (enabled_[i] == on) return;
  enabled_[i] = on;
  BusSwitched(bus, on);
  // Music switched back on picks up the loop the game asked for meanwhile.
  if (on && bus == SoundBus::Music && !music_.empty()) {
    Record(music_, SoundBus::Music);
    StartMusic(music_);
  }
}

void Sound::ApplyStored(SoundBus bus, bool on) {
  if (!overridden_[static_cast<int>(bus)]) SetEnabled(bus, on);
}

void Sound::Override(SoundBus bus, bool on) {
  SetEnabled(bus, on);
  overridden_[static_cast<int>(bus)] = true;
}

void Sound::SetSuspended(bool suspended) {
  if (suspended_ == suspended) return;
  suspended_ = suspended;
  Suspend(suspended);
}

void Sound::FadeOutEffects() { FadeEffects(); }

void Sound::Advance(double seconds) {
  if (suspended_ || !(seconds > 0)) return;
  clock_ += std::min(seconds, kLongestFrame);
  Mix(clock_);
}

}  // namespace platform
