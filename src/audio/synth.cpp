/*
 * Renders recipes into interleaved stereo float samples. RenderEffect and RenderMusic first make a
 * buffer of silence of the right length, then AddTone adds each layer or note to what is already
 * there, so tones may overlap. Sums are not limited here and can go past 1. For music the buffer
 * works as a ring, and a tail beyond the end is added at the start.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/audio_format.h"

namespace audio {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEndFade = 0.004;  // seconds: every tone closes on zero, so nothing clicks

// A fixed noise sequence, so the same recipe always sounds the same.
struct Noise {
  // Must not be zero: shifts and XORs of zero give zero for ever.
  std::uint32_t state = 0x9E3779B9u;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to the range from -1 to 1; 2147483648 gives 0.
    return static_cast<double>(state) / 2147483648.0 - 1.0;
  }
};

// Expects a phase from 0 up to but not including 1, as AddTone keeps it. The triangle starts at 1,
// reaches -1 at phase 0.5 and climbs back.
double WaveAt(Wave wave, double phase, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Square: return phase < 0.5 ? 0.6 : -0.6;  // as loud to the ear as the others
    case Wave::Saw: return 0.7 * (2 * phase - 1);
    case Wave::Noise: return noise.Next();
  }
  return 0;
}

// One-pole filter coefficient for a cutoff.
double Pole(double hz) { return 1 - std::exp(-2 * kPi * hz / kSampleRate); }

// Adds one tone into `out` from frame `start`; frames past `wrap` (when set) go round to the start.
void AddTone(const Tone& tone, double freq, long start, double gain, Samples& out, long wrap) {
  const long frames = std::lround(tone.length * kSampleRate);
  // Panning only turns the far side down: a pan of 0.5 gives left 0.5 and right 1, and the centre
  // leaves both at full gain.
  const double left = gain * tone.gain * std::min(1.0, 1 - tone.pan);
  const double right = gain * tone.gain * std::min(1.0, 1 + tone.pan);
  // A coefficient of 1 makes lowState follow the input exactly, and 0 keeps highState at zero, so
  // an unset filter changes nothing.
  const double low = tone.lowpass > 0 ? Pole(tone.lowpass) : 1;
  const double high = tone.highpass > 0 ? Pole(tone.highpass) : 0;
  Noise noise;
  double phase = 0, lowState = 0, highState = 0;
  for (long i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double progress = static_cast<double>(i) / static_cast<double>(frames);
    double envelope = tone.attack > 0 && t < tone.attack ? t / tone.attack : 1;
    if (tone.decay > 0 && t > tone.attack) envelope *= std::exp(-(t - tone.attack) / tone.decay);
    const double toEnd = tone.length - t;
    if (toEnd < kEndFade) envelope *= toEnd / kEndFade;
    double s = WaveAt(tone.wave, phase, noise);
    lowState += low * (s - lowState);
    s = lowState;
    highState += high * (s - highState);
    s -= highState;
    // The phase counts cycles and moves on by frequency over sample rate. With a sweep of 2 the
    // pitch is about 1.41 times the start at half way and nears double at the end.
    phase += freq * std::pow(tone.sweep, progress) / kSampleRate;
    phase -= std::floor(phase);
    long at = start + i;
    if (wrap > 0) at %= wrap;
    const auto k = static_cast<std::size_t>(at) * kChannels;
    if (k + 1 >= out.size()) break;
    out[k] += static_cast<float>(s * envelope * left);
    out[k + 1] += static_cast<float>(s * envelope * right);
  }
}

}  // namespace

Samples RenderEffect(const EffectRecipe& recipe) {
  double end = 0;
  for (const Layer& layer : recipe.layers) end = std::max(end, layer.at + layer.tone.length);
  // A layer's start and length are rounded apart in AddTone and can together come to one frame
  // more than the rounded sum; the extra frame holds it.
  Samples out(static_cast<size_t>(std::lround(end * kSampleRate) + 1) * kChannels, 0.0f);
  for (const Layer& layer : recipe.layers)
    AddTone(layer.tone, layer.freq, std::lround(layer.at * kSampleRate), recipe.gain, out, 0);
  return out;
}

long MusicStepFrames(const MusicRecipe& recipe) {
  // Rounded to a whole frame so that each step starts on one; the loop is made from this rounded
  // step, not from the exact tempo.
  return std::lround(kSampleRate * 60.0 / (recipe.bpm * recipe.stepsPerBeat));
}

Samples RenderMusic(const MusicRecipe& recipe) {
  const long step = MusicStepFrames(recipe);
  const long loop = step * recipe.steps;
  Samples out(static_cast<size_t>(loop) * kChannels, 0.0f);
  for (const Voice& voice : recipe.voices)
    for (size_t i = 0; i < voice.notes.size(); ++i)
      if (voice.notes[i] > 0) AddTone(voice.tone, voice.notes[i], static_cast<long>(i) * step, recipe.gain, out, loop);
  return out;
}

}  // namespace audio
