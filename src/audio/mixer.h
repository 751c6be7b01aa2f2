#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "audio/audio_format.h"
#include "audio/synth.h"

namespace audio {

// A rendered sound and how the mixer treats it.
struct Clip {
  Samples samples;           // interleaved stereo at kSampleRate
  bool duck = false;         // the music dips while it plays
  double minInterval = 0;    // seconds: sooner repeats are dropped
  std::size_t frames() const { return samples.size() / 2; }
};

enum class Bus { Effects = 0, Music = 1 };

// Our mixer: voices on two buses summed into fixed blocks of 16-bit stereo. The music dips under
// important effects and a soft limiter keeps the sum under the ceiling, however many voices play.
class Mixer {
 public:
  static constexpr double kCeiling = 0.88;      // of full scale: about -1.1 dBFS
  static constexpr double kLimiterKnee = 0.6;   // below it the sum passes untouched
  static constexpr double kDuckedMusic = 0.45;  // the music's gain under an important effect
  static constexpr std::size_t kMaxVoices = 32;

  // Starts an effect (gain and pitch as factors); dropped when the effects bus is off or the clip
  // played less than its minimum interval ago. The oldest effect makes room when every voice plays.
  void PlayEffect(std::shared_ptr<const Clip> clip, float gain = 1, float pitch = 1);
  // Loops `loop` on the music bus, fading in over `fadeSeconds` while what played fades out; the loop
  // already playing keeps playing; none fades the music out.
  void PlayMusic(std::shared_ptr<const Clip> loop, double fadeSeconds);
  // A bus switched off is exact silence at once and its voices end.
  void SetBusOn(Bus bus, bool on);
  bool busOn(Bus bus) const { return busOn_[static_cast<int>(bus)]; }
  // Fades every effect out over `seconds` (a pause, a scene left).
  void FadeOutEffects(double seconds);

  // The next kBlockFrames frames into `out` (kBlockSamples values).
  void MixBlock(std::int16_t* out);
  std::uint64_t framesMixed() const { return framesMixed_; }
  // Time that went by unheard (before there was a device): the mix goes on from `frame`, where a
  // loop asked for meanwhile starts.
  void SkipTo(std::uint64_t frame) { framesMixed_ = std::max(framesMixed_, frame); }
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    std::shared_ptr<const Clip> clip;
    Bus bus;
    double position = 0;  // frames into the clip
    double step = 1;      // frames a frame: the pitch
    float gain = 1;
    float fade = 1;         // current fade factor
    float fadeTarget = 1;
    float fadeStep = 0;     // change of the fade per frame
    bool loop = false;
  };
  static void SetFade(Voice& voice, float target, double seconds);
  bool Render(Voice& voice, float* into);  // adds a block of the voice; false once it has ended

  std::vector<Voice> voices_;
  std::unordered_map<const Clip*, std::uint64_t> lastStart_;
  const Clip* music_ = nullptr;
  bool busOn_[2] = {true, true};
  double duck_ = 1;
  std::uint64_t framesMixed_ = 0;
  float effectsBlock_[kBlockSamples];
  float musicBlock_[kBlockSamples];
};

// The soft limiter's curve: the identity up to the knee, then bending smoothly to the ceiling.
double SoftLimit(double x);

}  // namespace audio
