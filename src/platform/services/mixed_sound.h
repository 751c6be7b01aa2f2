#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "audio/recipe.h"
#include "platform/services/sound.h"

namespace platform {

class ContentStore;

// The real sound: the recipes of the content's sound book, rendered when first asked for, played by
// our mixer, whose blocks go to every sink (the device, a mix file). Without a sink nothing is mixed.
class MixedSound : public Sound {
 public:
  static constexpr const char* kBookPath = "audio/sounds.json";
  static constexpr double kMusicFadeSeconds = 0.6;
  static constexpr double kEffectsFadeSeconds = 0.12;

  using Sink = std::function<void(const std::int16_t* samples, std::size_t count)>;

  // Reads the sound book; its problems are logged as warnings and the sounds they name stay silent.
  explicit MixedSound(const ContentStore& content);
  explicit MixedSound(audio::SoundBook book) : book_(std::move(book)) {}

  // A sink added later (the browser's device, opened on the first touch) hears from now on.
  void AddSink(Sink sink);
  // Told when the sound is suspended or resumed (the device pauses with it).
  std::function<void(bool suspended)> onSuspend;

  const audio::Mixer& mixer() const { return mixer_; }
  // The effect's clip as the mixer plays it (rendered now when it was not yet); null for an unknown name.
  std::shared_ptr<const audio::Clip> Effect(std::string_view name);
  std::shared_ptr<const audio::Clip> Loop(std::string_view name);

 protected:
  void StartEffect(std::string_view name, float pitch) override;
  void StartMusic(std::string_view name) override;
  void BusSwitched(SoundBus bus, bool on) override;
  void Suspend(bool suspended) override;
  void FadeEffects() override;
  void Mix(double untilSeconds) override;

 private:
  void WarnUnknown(std::string_view name, const char* what);

  audio::SoundBook book_;
  audio::Mixer mixer_;
  std::map<std::string, std::shared_ptr<const audio::Clip>, std::less<>> clips_;
  std::set<std::string, std::less<>> warned_;
  std::vector<Sink> sinks_;
};

}  // namespace platform
