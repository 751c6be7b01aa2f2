/*
 * Follows sound data from text to samples: note names become frequencies, JSON becomes a sound
 * book, and an effect from such a book becomes interleaved stereo samples. A parse gives back the
 * book with its usable entries and fills a list of messages about the rest, and the tests read
 * both. The broken effects share one parameterized test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/recipe.h"
#include "audio/audio_format.h"
#include "audio/synth.h"

namespace {

TEST(SoundRecipes, NoteNames) {
  // A4 at 440 Hz is the reference and each semitone is a factor of 2^(1/12): C4 lies 9 semitones
  // below, 440 * 2^(-9/12) = 261.63, and Bb5 lies 13 above, 932.33.
  EXPECT_DOUBLE_EQ(audio::NoteFrequency("A4"), 440);
  EXPECT_NEAR(audio::NoteFrequency("C4"), 261.63, 0.01);
  EXPECT_NEAR(audio::NoteFrequency("F#3"), 185.0, 0.01);
  EXPECT_NEAR(audio::NoteFrequency("Bb5"), 932.33, 0.01);
  // Zero is the answer for text that is no note: an unknown or lower-case letter, a missing
  // octave, octave 9, or trailing characters.
  for (const char* bad : {"", "H4", "A", "A9", "C#", "c4", "A44"}) EXPECT_EQ(audio::NoteFrequency(bad), 0) << bad;
}

struct BadBook {
  const char* name;
  // Exactly one member, "bad": {...}, without a trailing comma: the test splices it in after the
  // good entry and then closes the effects object and the root.
  const char* json;
  const char* problem;  // part of the one message expected
};

class SoundBookProblems : public testing::TestWithParam<BadBook> {};

// Each broken entry is named and left out; the good entry beside it stays.
TEST_P(SoundBookProblems, NameTheEntryAndKeepTheRest) {
  const std::string text = std::string(R"({"effects": {"good": {"layers": [{"wave": "sine", "freq": 440, "length": 0.1}]}, )") +
                           GetParam().json + "}}";
  std::vector<std::string> problems;
  const audio::SoundBook book = audio::ParseSoundBook(text, &problems);
  // Stops on a wrong count, since the next line indexes problems[0].
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
  EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
  EXPECT_TRUE(book.effects.count("good"));
  EXPECT_FALSE(book.effects.count("bad"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundBookProblems,
    testing::Values(
        BadBook{"UnknownWave", R"("bad": {"layers": [{"wave": "buzz", "freq": 440, "length": 0.1}]})", "effects.bad.layers[0]: \"wave\" must be"},
        BadBook{"MisspeltField", R"("bad": {"layers": [{"wave": "sine", "freq": 440, "length": 0.1, "decy": 0.1}]})", "unknown field \"decy\""},
        BadBook{"NoLength", R"("bad": {"layers": [{"wave": "sine", "freq": 440}]})", "\"length\" is missing"},
        BadBook{"FreqOutOfRange", R"("bad": {"layers": [{"wave": "sine", "freq": 90000, "length": 0.1}]})", "\"freq\" must be a number from 20 to 20000"},
        BadBook{"NoLayers", R"("bad": {"layers": []})", "effects.bad: \"layers\" must be a list"},
        BadBook{"AttackPastTheEnd", R"("bad": {"layers": [{"wave": "sine", "freq": 440, "length": 0.1, "attack": 0.5}]})", "\"attack\" is longer"}),
    [](const testing::TestParamInfo<BadBook>& info) { return std::string(info.param.name); });

TEST(SoundRecipes, MusicVoicesMustAgreeOnTheirStepsAndUseNotes) {
  std::vector<std::string> problems;
  const audio::SoundBook book = audio::ParseSoundBook(R"({"music": {
      "uneven": {"bpm": 120, "voices": [{"wave": "sine", "length": 0.1, "notes": "C4 . E4 ."},
                                          {"wave": "sine", "length": 0.1, "notes": "C4 ."}]},
      "wrong": {"bpm": 120, "voices": [{"wave": "sine", "length": 0.1, "notes": "C4 Q4"}]},
      "fine": {"bpm": 120, "voices": [{"wave": "sine", "length": 0.1, "notes": "C4 . E4 ."}]}}})",
                                                      &problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("music.uneven.voices[1]: has 2 steps where the first voice has 4"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("music.wrong.voices[0]: \"Q4\" is no note"), std::string::npos) << problems[1];
  // One bad voice drops its whole piece, so only "fine" is left.
  EXPECT_EQ(book.music.size(), 1u);
  // The vector still holds the earlier messages when it is passed in, so the newest is read with
  // back().
  EXPECT_EQ(audio::ParseSoundBook("[1, 2]", &problems).effects.size(), 0u);
  EXPECT_EQ(problems.back(), "the file is not a JSON object");
}

TEST(SoundRecipes, AnEffectStartsAndEndsOnSilenceAndLayersStartWhereTheySay) {
  std::vector<std::string> problems;
  const audio::SoundBook book = audio::ParseSoundBook(
      R"({"effects": {"two": {"layers": [{"wave": "square", "freq": 440, "length": 0.05},
                                          {"wave": "square", "freq": 660, "length": 0.05, "at": 0.1}]}}})",
      &problems);
  const audio::Samples s = audio::RenderEffect(book.effects.at("two"));
  // Two samples make a frame. The later layer ends at 0.1 + 0.05 = 0.15 s, which at 48000 frames a
  // second is 7200 frames, plus one.
  EXPECT_EQ(s.size() / 2, static_cast<std::size_t>(0.15 * audio::kSampleRate) + 1);
  EXPECT_EQ(s[0], 0.0f);
  EXPECT_LT(std::abs(s[s.size() - 4]), 0.01f);
  // Between the layers (after the first has ended, before the second begins) there is nothing.
  for (std::size_t frame = 2500; frame < 4800; ++frame) ASSERT_EQ(s[2 * frame], 0.0f) << frame;
  EXPECT_GT(std::abs(s[2 * 5000]), 0.1f);
}

}  // namespace
