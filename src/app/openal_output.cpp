/*
 * Plays the mix through one OpenAL source fed from a fixed pool of buffers. Queue first takes the
 * played buffers back into free_, then fills one and puts it behind those still waiting. A buffer
 * is either in free_ or on the source, so the size of free_ tells how far ahead the sound runs.
 * Until Open has made a context, Queue and SetPaused do nothing.
 */
#include "app/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>

#include "audio/audio_format.h"

#ifdef __EMSCRIPTEN__
// Emscripten's OpenAL pauses the device by suspending its audio context.
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);
#define PAUSE_DEVICE emscripten_alcDevicePauseSOFT
#define RESUME_DEVICE emscripten_alcDeviceResumeSOFT
#else
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>
#define PAUSE_DEVICE alcDevicePauseSOFT
#define RESUME_DEVICE alcDeviceResumeSOFT
#endif

namespace app {
namespace {
constexpr int kBuffers = 16;      // about 170 ms of room
constexpr int kStartQueued = 4;   // blocks queued before the source starts (and after it ran dry)
}  // namespace

namespace {

// The default device. On a machine without sound the libraries under OpenAL print their own errors
// while they look for one; the game says it once, so these go nowhere.
ALCdevice* OpenDefaultDevice() {
#ifdef __EMSCRIPTEN__
  return alcOpenDevice(nullptr);
#else
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Swapping the descriptor also silences libraries that write past stdio. Without a saved copy it
  // could not be put back, so it is then left alone.
  if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  std::fflush(stderr);
  if (saved >= 0) {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  if (nowhere >= 0) close(nowhere);
  return device;
#endif
}

}  // namespace

bool OpenAlOutput::Open(std::string* why) {
  device_ = OpenDefaultDevice();
  if (!device_) {
    if (why) *why = "no sound device could be opened";
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  // What was made before a failure stays in the members for the destructor to release.
  if (!context_ || !alcMakeContextCurrent(context_)) {
    if (why) *why = "the sound device gave no context";
    return false;
  }
  alGenSources(1, &source_);
  buffers_.resize(kBuffers);
  alGenBuffers(kBuffers, buffers_.data());
  // OpenAL keeps the first error until it is read, so one check covers both calls above.
  if (alGetError() != AL_NO_ERROR) {
    if (why) *why = "the sound device gave no stream";
    return false;
  }
  free_ = buffers_;
  return true;
}

void OpenAlOutput::Reclaim() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    free_.push_back(buffer);
  }
}

void OpenAlOutput::Queue(const std::int16_t* samples, std::size_t count) {
  if (!context_) return;
  Reclaim();
  if (free_.empty()) return;
  const ALuint buffer = free_.back();
  free_.pop_back();
  // count is in 16-bit values, left and right counted apart: 1024 of them are 512 stereo frames,
  // or 2048 bytes.
  alBufferData(buffer, AL_FORMAT_STEREO16, samples, static_cast<ALsizei>(count * sizeof(std::int16_t)), audio::kSampleRate);
  alSourceQueueBuffers(source_, 1, &buffer);
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // With 12 of 16 buffers free, 4 are queued and the source starts; with 13 free it waits. A
  // source that ran dry has stopped, so it gathers 4 again.
  if (state != AL_PLAYING && !paused_ && kBuffers - static_cast<int>(free_.size()) >= kStartQueued) alSourcePlay(source_);
}

void OpenAlOutput::SetPaused(bool paused) {
  if (!context_ || paused == paused_) return;
  paused_ = paused;
  if (paused) {
    alSourcePause(source_);
    PAUSE_DEVICE(device_);
  } else {
    RESUME_DEVICE(device_);
    alSourcePlay(source_);
  }
}

// The source goes first, since a buffer still queued on one cannot be deleted; the device closes
// last, after its context.
OpenAlOutput::~OpenAlOutput() {
  if (context_) {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

}  // namespace app
