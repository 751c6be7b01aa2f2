/*
 * Mixes effects and music into fixed blocks of 16-bit stereo. The play calls add voices, and
 * MixBlock has Render add each one to its bus's buffer, drops those that have ended, scales the
 * music by the ducking gain and limits the sum. SetFade prepares fades that Render advances frame
 * by frame. The count of mixed frames serves as the clock for minimum intervals, so it stands
 * still between blocks.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace audio {

double SoftLimit(double x) {
  const double size = std::abs(x);
  if (size <= Mixer::kLimiterKnee) return x;
  const double room = Mixer::kCeiling - Mixer::kLimiterKnee;
  // The slope is 1 at the knee, so the curve joins without a corner; an input of 1.0 comes out at
  // about 0.85.
  const double bent = Mixer::kLimiterKnee + room * std::tanh((size - Mixer::kLimiterKnee) / room);
  return x < 0 ? -bent : bent;
}

void Mixer::SetFade(Voice& voice, float target, double seconds) {
  voice.fadeTarget = target;
  const double frames = std::max(1.0, seconds * kSampleRate);
  voice.fadeStep = static_cast<float>((target - voice.fade) / frames);
  if (seconds <= 0) voice.fade = target, voice.fadeStep = 0;
}

void Mixer::PlayEffect(std::shared_ptr<const Clip> clip, float gain, float pitch) {
  if (!clip || !busOn(Bus::Effects) || clip->frames() == 0) return;
  if (clip->minInterval > 0) {
    const auto last = lastStart_.find(clip.get());
    // Two requests between the same two blocks are 0 frames apart, so the second is dropped.
    if (last != lastStart_.end() && static_cast<double>(framesMixed_ - last->second) < clip->minInterval * kSampleRate) return;
  }
  lastStart_[clip.get()] = framesMixed_;
  if (voices_.size() >= kMaxVoices) {
    // Voices are appended, so the first effect found is the oldest; music is never evicted.
    const auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.bus == Bus::Effects; });
    if (oldest == voices_.end()) return;
    voices_.erase(oldest);
  }
  Voice voice;
  voice.clip = std::move(clip);
  voice.bus = Bus::Effects;
  voice.gain = gain;
  voice.step = std::clamp(pitch, 0.25f, 4.0f);
  voices_.push_back(std::move(voice));
}

void Mixer::PlayMusic(std::shared_ptr<const Clip> loop, double fadeSeconds) {
  if (loop && loop.get() == music_) return;
  music_ = loop.get();
  // Loops already fading out keep their own pace. This comes before the return below, so a null
  // loop still fades the music.
  for (Voice& v : voices_)
    if (v.bus == Bus::Music && v.fadeTarget > 0) SetFade(v, 0, fadeSeconds);
  if (!loop || !busOn(Bus::Music) || loop->frames() == 0) return;
  Voice voice;
  voice.clip = std::move(loop);
  voice.bus = Bus::Music;
  voice.loop = true;
  voice.fade = 0;
  SetFade(voice, 1, fadeSeconds);
  voices_.push_back(std::move(voice));
}

void Mixer::SetBusOn(Bus bus, bool on) {
  busOn_[static_cast<int>(bus)] = on;
  if (on) return;
  std::erase_if(voices_, [bus](const Voice& v) { return v.bus == bus; });
  // Otherwise PlayMusic would take the ended loop for one still playing and ignore a request for
  // it.
  if (bus == Bus::Music) music_ = nullptr;
}

void Mixer::FadeOutEffects(double seconds) {
  for (Voice& v : voices_)
    if (v.bus == Bus::Effects) SetFade(v, 0, seconds);
}

bool Mixer::Render(Voice& voice, float* into) {
  // Catches a voice silenced by a zero-length fade, which has no step left to end it below.
  if (voice.fadeTarget <= 0 && voice.fade <= 0) return false;
  const Samples& s = voice.clip->samples;
  const double frames = static_cast<double>(voice.clip->frames());
  for (std::size_t i = 0; i < kBlockFrames; ++i) {
    if (voice.position >= frames) {
      if (!voice.loop) return false;
      // Subtracting keeps the fraction, so a pitched loop stays in time across its seam.
      voice.position -= frames;
    }
    const auto at = static_cast<std::size_t>(voice.position);
    const float within = static_cast<float>(voice.position - static_cast<double>(at));
    // The frame after the last is the first again for a loop, silence for a one-shot.
    const std::size_t next = at + 1 < voice.clip->frames() ? at + 1 : 0;
    const float nextWeight = (at + 1 < voice.clip->frames() || voice.loop) ? within : 0.0f;
    const float gain = voice.gain * voice.fade;
    // At position 10.25 this takes 0.75 of frame 10 and 0.25 of frame 11.
    into[2 * i] += gain * (s[2 * at] * (1 - within) + s[2 * next] * nextWeight);
    into[2 * i + 1] += gain * (s[2 * at + 1] * (1 - within) + s[2 * next + 1] * nextWeight);
    voice.position += voice.step;
    if (voice.fadeStep != 0) {
      voice.fade += voice.fadeStep;
      // A rising fade ends on reaching its target, a falling one only on passing below it; either
      // is then set to the target exactly.
      if ((voice.fadeStep > 0) == (voice.fade >= voice.fadeTarget)) {
        voice.fade = voice.fadeTarget;
        voice.fadeStep = 0;
        if (voice.fade <= 0) return false;
      }
    }
  }
  return true;
}

void Mixer::MixBlock(std::int16_t* out) {
  std::fill(std::begin(effectsBlock_), std::end(effectsBlock_), 0.0f);
  std::fill(std::begin(musicBlock_), std::end(musicBlock_), 0.0f);
  bool ducking = false;
  // Checked before rendering, so an effect that ends in this block still ducks all of it.
  for (Voice& v : voices_) ducking = ducking || (v.bus == Bus::Effects && v.clip->duck);
  // The predicate does the mixing as well, running once for each voice.
  std::erase_if(voices_, [this](Voice& v) { return !Render(v, v.bus == Bus::Music ? musicBlock_ : effectsBlock_); });

  // The dip comes in within a few milliseconds and goes away over a quarter of a second.
  static const double kDuckIn = 1 - std::exp(-1.0 / (0.01 * kSampleRate));
  static const double kDuckOut = 1 - std::exp(-1.0 / (0.25 * kSampleRate));
  const double duckTarget = ducking ? kDuckedMusic : 1.0;
  for (std::size_t i = 0; i < kBlockFrames; ++i) {
    // Carried from block to block, so the gain never jumps; 10 ms into a dip it has gone from 1 to
    // about 0.65.
    duck_ += (duckTarget - duck_) * (duckTarget < duck_ ? kDuckIn : kDuckOut);
    for (int c = 0; c < kChannels; ++c) {
      const std::size_t k = 2 * i + static_cast<std::size_t>(c);
      const double sum = effectsBlock_[k] + musicBlock_[k] * duck_;
      out[k] = static_cast<std::int16_t>(std::lround(SoftLimit(sum) * 32767.0));
    }
  }
  framesMixed_ += kBlockFrames;
}

}  // namespace audio
