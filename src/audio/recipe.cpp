/*
 * Turns the JSON text of a sound book into effect and music recipes, gathering messages about
 * faults rather than stopping at the first. ParseSoundBook passes both sections to ReadSection,
 * which gives each named entry to ReadEffect or ReadMusic, and these wrap JSON objects in a Fields
 * reader that checks ranges, fills in defaults and remembers the keys asked for. One problem list
 * is shared by reference through all levels, so messages come out in reading order. On each object
 * RejectUnknown has to come after the last read, and ok() after that, because both depend on what
 * was read before.
 */
#include "audio/recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace audio {
namespace {

using nlohmann::json;

// With %g a limit prints without trailing zeros, so 20000 shows as "20000" and 0.005 as "0.005",
// where std::to_string would give "20000.000000".
std::string Shown(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Reads the fields of one object, each once, and says what is wrong with them.
class Fields {
 public:
  // Holds references to the object and the problem list, so both must outlive the reader. The keys
  // are kept as bare pointers too, which is why callers pass string literals.
  Fields(const json& object, std::string where, std::vector<std::string>& problems)
      : object_(object), where_(std::move(where)), problems_(problems) {}

  // Tells only of faults failed through this reader. A layer or voice has its own reader, so
  // ReadEffect and ReadMusic carry a separate flag for those.
  bool ok() const { return ok_; }
  const std::string& where() const { return where_; }

  void Fail(const std::string& problem) {
    problems_.push_back(where_ + ": " + problem);
    ok_ = false;
  }

  // A number in [low, high]; the default when the field is absent (or a problem when it is required).
  double Number(const char* key, double fallback, double low, double high, bool required = false) {
    // Noted before the look-up, so a field with a bad value counts as known and RejectUnknown does
    // not report it a second time.
    known_.push_back(key);
    const auto it = object_.find(key);
    if (it == object_.end()) {
      if (required) Fail(std::string("\"") + key + "\" is missing");
      return fallback;
    }
    // The type test has to stay first, because get<double>() throws on a value such as text. Both
    // limits are allowed values.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < low || it->get<double>() > high) {
      Fail(std::string("\"") + key + "\" must be a number from " + Shown(low) + " to " + Shown(high));
      // A usable value comes back even after a fault, so the caller can read on and find further
      // faults; the entry is still dropped through ok_.
      return fallback;
    }
    return it->get<double>();
  }

  bool Flag(const char* key) {
    known_.push_back(key);
    const auto it = object_.find(key);
    if (it == object_.end()) return false;
    if (!it->is_boolean()) {
      Fail(std::string("\"") + key + "\" must be true or false");
      return false;
    }
    return it->get<bool>();
  }

  std::string Text(const char* key, bool required) {
    known_.push_back(key);
    const auto it = object_.find(key);
    if (it == object_.end() || !it->is_string()) {
      // An absent optional field is quietly empty, but a value of the wrong type is a fault even
      // where the field is optional.
      if (it != object_.end() || required) Fail(std::string("\"") + key + "\" must be text");
      return {};
    }
    return it->get<std::string>();
  }

  const json* Array(const char* key) {
    known_.push_back(key);
    const auto it = object_.find(key);
    if (it == object_.end() || !it->is_array() || it->empty()) {
      Fail(std::string("\"") + key + "\" must be a list of at least one entry");
      return nullptr;
    }
    // Points into the parsed document, so it is good only as long as that document lives.
    return &*it;
  }

  // A misspelt field would silently keep its default: every field must be one that was read.
  void RejectUnknown() {
    for (const auto& [key, value] : object_.items()) {
      bool known = false;
      for (const char* k : known_) known = known || key == k;
      if (!known) Fail("unknown field \"" + key + "\"");
    }
  }

 private:
  const json& object_;
  std::string where_;
  std::vector<std::string>& problems_;
  std::vector<const char*> known_;
  bool ok_ = true;
};

// Bounds a tone's length as well as a layer's start, so an effect ends 16 seconds in at the
// latest.
constexpr double kMaxSeconds = 8;

// Reads through the caller's reader, so the tone's keys and the layer's or voice's own keys land
// in one known list. The caller must therefore run RejectUnknown itself, after its own reads.
// Defaults come from the initialisers of Tone, which leaves them in one place.
Tone ReadTone(Fields& f) {
  Tone t;
  const std::string wave = f.Text("wave", true);
  if (wave == "sine") t.wave = Wave::Sine;
  else if (wave == "triangle") t.wave = Wave::Triangle;
  else if (wave == "square") t.wave = Wave::Square;
  else if (wave == "saw") t.wave = Wave::Saw;
  else if (wave == "noise") t.wave = Wave::Noise;
  else if (!wave.empty()) f.Fail("\"wave\" must be sine, triangle, square, saw or noise, not \"" + wave + "\"");
  t.length = f.Number("length", t.length, 0.005, kMaxSeconds, true);
  t.attack = f.Number("attack", t.attack, 0, kMaxSeconds);
  t.decay = f.Number("decay", t.decay, 0, kMaxSeconds);
  t.sweep = f.Number("sweep", t.sweep, 0.05, 20);
  t.gain = f.Number("gain", t.gain, 0, 2);
  t.pan = f.Number("pan", t.pan, -1, 1);
  t.lowpass = f.Number("lowpass", t.lowpass, 0, 20000);
  t.highpass = f.Number("highpass", t.highpass, 0, 20000);
  // Such a tone would end before its rise is complete. The default attack of 0.004 is below the
  // shortest length of 0.005, so leaving "attack" out can't trigger this.
  if (t.attack > t.length) f.Fail("\"attack\" is longer than \"length\"");
  return t;
}

// Fills `out` as it reads, even after a fault, so `out` counts only when the result is true.
bool ReadEffect(const json& entry, const std::string& where, std::vector<std::string>& problems, EffectRecipe& out) {
  if (!entry.is_object()) {
    problems.push_back(where + ": must be an object");
    return false;
  }
  Fields f(entry, where, problems);
  out.gain = f.Number("gain", 1, 0, 2);
  out.duck = f.Flag("duck");
  out.minInterval = f.Number("minInterval", 0, 0, 2);
  bool ok = true;
  if (const json* layers = f.Array("layers")) {
    for (size_t i = 0; i < layers->size(); ++i) {
      const json& l = (*layers)[i];
      const std::string at = where + ".layers[" + std::to_string(i) + "]";
      if (!l.is_object()) {
        problems.push_back(at + ": must be an object");
        ok = false;
        // Goes on to the next layer, so one run tells the faults of all layers.
        continue;
      }
      Fields lf(l, at, problems);
      Layer layer;
      layer.tone = ReadTone(lf);
      // Noise takes its samples from a random sequence and ignores the phase, so it alone may
      // leave out the pitch.
      layer.freq = lf.Number("freq", 440, 20, 20000, layer.tone.wave != Wave::Noise);
      layer.at = lf.Number("at", 0, 0, kMaxSeconds);
      lf.RejectUnknown();
      ok = ok && lf.ok();
      out.layers.push_back(layer);
    }
  }
  f.RejectUnknown();
  return ok && f.ok();
}

bool ReadMusic(const json& entry, const std::string& where, std::vector<std::string>& problems, MusicRecipe& out) {
  if (!entry.is_object()) {
    problems.push_back(where + ": must be an object");
    return false;
  }
  Fields f(entry, where, problems);
  out.bpm = f.Number("bpm", 120, 40, 240, true);
  // The cast cuts fractions off, so 4.9 gives 4. The lower limit of 1 keeps bpm times stepsPerBeat
  // above zero, which the length check below and MusicStepFrames divide by.
  out.stepsPerBeat = static_cast<int>(f.Number("stepsPerBeat", 4, 1, 8));
  out.gain = f.Number("gain", 1, 0, 2);
  bool ok = true;
  if (const json* voices = f.Array("voices")) {
    for (size_t i = 0; i < voices->size(); ++i) {
      const json& v = (*voices)[i];
      const std::string at = where + ".voices[" + std::to_string(i) + "]";
      if (!v.is_object()) {
        problems.push_back(at + ": must be an object");
        ok = false;
        continue;
      }
      Fields vf(v, at, problems);
      Voice voice;
      voice.tone = ReadTone(vf);
      // One word a step: a note name, "x" (a hit at the voice's own pitch, for noise), or "." (a rest).
      const std::string notes = vf.Text("notes", true);
      const double hitFreq = vf.Number("freq", 440, 20, 20000);
      // Runs of spaces count as one gap. In "C4 . x" the words start at 0, 3 and 5; after the
      // last, `from` equals the size, the next search gives npos and the loop ends. Only the space
      // separates, so a tab becomes part of a word.
      for (std::size_t from = notes.find_first_not_of(' '); from != std::string::npos; from = notes.find_first_not_of(' ', from)) {
        const std::size_t end = std::min(notes.find(' ', from), notes.size());
        const std::string word = notes.substr(from, end - from);
        from = end;
        // Zero stands both for a rest and for a word NoteFrequency refuses, so the next line looks
        // at the word to tell them apart. "x" can't give zero, as hitFreq is at least 20.
        const double freq = word == "." ? 0 : word == "x" ? hitFreq : NoteFrequency(word);
        if (freq == 0 && word != ".") vf.Fail("\"" + word + "\" is no note (say C4, F#3, Bb5, x or .)");
        voice.notes.push_back(freq);
      }
      // Zero means no voice has set the length yet. The first one with notes sets it, and later
      // ones must match, since all voices share one loop.
      if (out.steps == 0) out.steps = static_cast<int>(voice.notes.size());
      if (static_cast<int>(voice.notes.size()) != out.steps)
        vf.Fail("has " + std::to_string(voice.notes.size()) + " steps where the first voice has " + std::to_string(out.steps));
      vf.RejectUnknown();
      ok = ok && vf.ok();
      out.voices.push_back(std::move(voice));
    }
  }
  // Steps divided by steps per minute, times 60, gives seconds: 64 steps at 120 bpm with 4 steps a
  // beat last 64 * 60 / 480 = 8 seconds.
  if (out.steps == 0) f.Fail("the voices have no steps");
  else if (out.steps * 60.0 / (out.bpm * out.stepsPerBeat) > 30) f.Fail("the loop is longer than 30 seconds");
  f.RejectUnknown();
  return ok && f.ok();
}

// `read` takes the entry, its place for messages, the problem list and the recipe to fill, and
// returns whether the recipe may be kept. A section that is absent is no fault and leaves its map
// empty.
template <typename Recipe, typename Read>
void ReadSection(const json& doc, const char* section, std::vector<std::string>& problems, std::map<std::string, Recipe, std::less<>>& into,
                 Read read) {
  const auto it = doc.find(section);
  if (it == doc.end()) return;
  if (!it->is_object()) {
    problems.push_back(std::string(section) + ": must be an object of named recipes");
    return;
  }
  for (const auto& [name, entry] : it->items()) {
    Recipe recipe;
    if (read(entry, std::string(section) + "." + name, problems, recipe)) into.emplace(name, std::move(recipe));
  }
}

}  // namespace

// Takes a capital letter, an optional # or b, and one octave digit from 0 to 8; anything else
// gives 0.
double NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  // Exactly one character must be left. For "C#" the size test fails first (3 against 2), so
  // name[2] is not read past the end; "C44" fails the same way.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
  // Octaves start at C, so C4 is 12 * 5 + 0 = 60 and A4 is 60 + 9 = 69, the 440 Hz reference. Cb4
  // gives 59, the same pitch as B3.
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SoundBook ParseSoundBook(std::string_view text, std::vector<std::string>* problems) {
  std::vector<std::string> local;
  // A caller that passes null still gets the book; the messages then go to a list dropped on
  // return.
  std::vector<std::string>& out = problems ? *problems : local;
  SoundBook book;
  // With exceptions switched off by the last argument, bad JSON comes back as a discarded value,
  // which the next line tests.
  const json doc = json::parse(std::string(text), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    out.push_back("the file is not a JSON object");
    return book;
  }
  for (const auto& [key, value] : doc.items())
    if (key != "effects" && key != "music") out.push_back("unknown section \"" + key + "\" (effects and music are known)");
  ReadSection(doc, "effects", out, book.effects, ReadEffect);
  ReadSection(doc, "music", out, book.music, ReadMusic);
  return book;
}

}  // namespace audio
