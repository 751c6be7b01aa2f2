#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// How one tone sounds: the wave, its envelope, a pitch sweep and simple filters. An effect's layer adds
// where it starts and its pitch; a music voice plays it on every note of its pattern.
struct Tone {
  Wave wave = Wave::Sine;
  double length = 0.1;   // seconds, the envelope's whole span
  double attack = 0.004;  // seconds of linear rise
  double decay = 0;      // seconds of exponential fall after the attack (0: it holds until the end)
  double sweep = 1;      // the pitch at the end over the pitch at the start, swept exponentially
  double gain = 1;
  double pan = 0;        // -1 left .. 1 right
  double lowpass = 0;    // Hz, one pole (0: none)
  double highpass = 0;   // Hz, one pole (0: none)
};

struct Layer {
  Tone tone;
  double freq = 440;  // Hz at the start
  double at = 0;      // seconds after the effect starts
};

// A one-shot sound of the effects bus.
struct EffectRecipe {
  std::vector<Layer> layers;
  double gain = 1;
  bool duck = false;         // an important effect: the music dips under it
  double minInterval = 0;    // seconds: a repeat sooner than this is dropped (a dial's ticks)
};

// A loop of the music bus: voices playing one pattern step after step; a note's tail that runs past
// the end sounds again at the start, so the loop joins without a seam.
struct Voice {
  Tone tone;
  std::vector<double> notes;  // Hz per step, 0 for a rest
};
struct MusicRecipe {
  double bpm = 120;
  int stepsPerBeat = 4;
  int steps = 0;
  double gain = 1;
  std::vector<Voice> voices;
};

struct SoundBook {
  std::map<std::string, EffectRecipe, std::less<>> effects;
  std::map<std::string, MusicRecipe, std::less<>> music;
};

// Reads the recipes of a sound book file. Every problem is added to `problems` as a message naming the
// entry ("effects.tap.layers[1]: ..."); an entry with a problem is left out, the others stay.
SoundBook ParseSoundBook(std::string_view text, std::vector<std::string>* problems);

// "A4" -> 440, "F#3", "Bb5"; 0 when it is no note name.
double NoteFrequency(std::string_view name);

}  // namespace audio
