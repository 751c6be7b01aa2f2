#pragma once
#include <memory>
#include <string>

#include "app/app_options.h"
#include "audio/wav_writer.h"

namespace platform {
struct Services;
class MixedSound;
}  // namespace platform

namespace app {

class OpenAlOutput;

// Where a run's sound goes: the device (in the window, which plays in real time) and the mix file of
// --audio-out. With neither, the services keep the sound that only records what is asked for.
// Outlives the world whose sound feeds it.
class SoundOutput {
 public:
  SoundOutput();
  ~SoundOutput();

  // Puts the mixing sound into the services when there is somewhere to send it, and the run's
  // --sound and --music overrides into force. False, with why, when the mix file cannot be made;
  // a missing device is no error: the game plays silently and says so once.
  bool Attach(platform::Services& services, const AppOptions& options, bool withDevice, std::string* error);
  // Completes the mix file; false, with why, when it could not be written whole.
  bool Finish(std::string* error);
  // The device, when one plays (the browser suspends it with the page).
  OpenAlOutput* device() { return device_.get(); }

 private:
  audio::WavWriter wav_;
  std::unique_ptr<OpenAlOutput> device_;
};

// Opens the device on its own (the browser opens it on the first touch).
std::unique_ptr<OpenAlOutput> OpenSoundDevice();

// The --sound / --music switches of one run.
void ApplySoundOverrides(platform::Services& services, const AppOptions& options);

}  // namespace app
