#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <AL/alc.h>

namespace app {

// The sound device of the desktop and the browser: OpenAL playing the mixer's blocks through one
// streaming source, a few blocks ahead.
class OpenAlOutput {
 public:
  OpenAlOutput() = default;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;
  ~OpenAlOutput();

  // Opens the default device; false, with why, when there is none (a machine without sound).
  bool Open(std::string* why);
  // Queues one block of the mix (16-bit stereo at the mix's rate); a block the device has no room for
  // (the game ran ahead of it) is dropped.
  void Queue(const std::int16_t* samples, std::size_t count);
  // A hidden page or a paused window: the device stops (in the browser, its audio context suspends).
  void SetPaused(bool paused);

 private:
  void Reclaim();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  unsigned source_ = 0;
  std::vector<unsigned> buffers_;  // every buffer made
  std::vector<unsigned> free_;     // the ones not queued
  bool paused_ = false;
};

}  // namespace app
