/*
 * Connects the mixed sound to its outputs, the mix file and the sound device. Attach opens them,
 * hands each to a new MixedSound as a sink and puts that into the services; Finish closes the file
 * after the run.
 */
#include "app/sound_output.h"

#include "app/openal_output.h"
#include "platform/services/log.h"
#include "platform/services/mixed_sound.h"
#include "platform/services/services.h"

namespace app {

// Defined here, where OpenAlOutput is a complete type, as the unique_ptr needs in order to delete
// it.
SoundOutput::SoundOutput() = default;
SoundOutput::~SoundOutput() = default;

std::unique_ptr<OpenAlOutput> OpenSoundDevice() {
  auto device = std::make_unique<OpenAlOutput>();
  std::string why;
  if (device->Open(&why)) return device;
  platform::Log::Info("No sound: " + why + "; the game plays silently.");
  return nullptr;
}

void ApplySoundOverrides(platform::Services& services, const AppOptions& options) {
  if (options.sound) services.sound->Override(platform::SoundBus::Effects, *options.sound);
  if (options.music) services.sound->Override(platform::SoundBus::Music, *options.music);
}

bool SoundOutput::Attach(platform::Services& services, const AppOptions& options, bool withDevice, std::string* error) {
  // Tried first, so a failure leaves the services untouched.
  if (!options.audioOut.empty() && !wav_.Open(options.audioOut, error)) return false;
  if (withDevice) device_ = OpenSoundDevice();
  if (wav_.open() || device_) {
    auto sound = std::make_unique<platform::MixedSound>(services.content);
    if (wav_.open()) sound->AddSink([this](const std::int16_t* s, std::size_t n) { wav_.Write(s, n); });
    if (device_) {
      OpenAlOutput* device = device_.get();
      sound->AddSink([device](const std::int16_t* s, std::size_t n) { device->Queue(s, n); });
      // Only the device hears of a suspension; the file just takes the blocks it is given.
      sound->onSuspend = [device](bool suspended) { device->SetPaused(suspended); };
    }
    services.sound = std::move(sound);
  }
  // Must follow the swap above, or the overrides would land on the replaced sound.
  ApplySoundOverrides(services, options);
  return true;
}

bool SoundOutput::Finish(std::string* error) { return wav_.Close(error); }

}  // namespace app
