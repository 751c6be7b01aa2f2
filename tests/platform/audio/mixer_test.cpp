/*
 * Runs the mixer without an audio device: sounds from the shipped book or clips made by hand are
 * mixed into 16-bit stereo blocks and the samples are measured. Mixing is also what moves the
 * mixer's time forward, so successive Mix calls on one mixer hear successive stretches of the same
 * performance. Tests that compare two mixes therefore give each its own fresh Mixer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/mixer.h"
#include "audio/recipe.h"
#include "platform/services/content_store.h"
#include "platform/services/mixed_sound.h"

namespace {

using audio::Bus;
using audio::Mixer;

// The shipped sound book, read as the game reads it.
audio::SoundBook ShippedBook() {
  const auto text = platform::ContentStore::Embedded().Read(platform::MixedSound::kBookPath);
  EXPECT_TRUE(text);
  std::vector<std::string> problems;
  audio::SoundBook book = audio::ParseSoundBook(text.value_or(""), &problems);
  // gtest evaluates the streamed message only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  return book;
}

// Rounds up to whole blocks, so the result may be slightly longer than asked for, and even a tiny
// positive time mixes one block. The samples are interleaved, left and right in turn.
std::vector<std::int16_t> Mix(Mixer& mixer, double seconds) {
  std::vector<std::int16_t> out;
  const auto blocks = static_cast<std::size_t>(std::ceil(seconds * audio::kSampleRate / audio::kBlockFrames));
  out.resize(blocks * audio::kBlockSamples);
  for (std::size_t b = 0; b < blocks; ++b) mixer.MixBlock(out.data() + b * audio::kBlockSamples);
  return out;
}

int Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  // Widened to int first: the magnitude of -32768 is 32768, which does not fit into 16 bits.
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// 10^(-1/20) is about 0.8913, and times 32767 that gives 29204.
constexpr int kMinusOneDb = 29204;  // -1 dBFS of 16-bit full scale

TEST(Mixer, EverySoundOfABusyMomentAtOnceStaysUnderMinusOneDb) {
  platform::MixedSound sound(ShippedBook());
  Mixer mixer;
  mixer.PlayMusic(sound.Loop("rapidfire"), 0);
  std::vector<std::int16_t> all;
  // Every effect the book has, twice over and a little apart, on top of the loudest loop.
  for (int round = 0; round < 2; ++round) {
    const audio::SoundBook book = ShippedBook();
    for (const auto& [name, recipe] : book.effects) mixer.PlayEffect(sound.Effect(name));
    const auto part = Mix(mixer, 0.02);
    all.insert(all.end(), part.begin(), part.end());
  }
  // Effects go on sounding after both rounds have started, and the loudest sample may fall in that
  // tail.
  const auto rest = Mix(mixer, 1.0);
  all.insert(all.end(), rest.begin(), rest.end());
  EXPECT_LT(Peak(all), kMinusOneDb);
  EXPECT_GT(Peak(all), 16000) << "a busy moment is loud, up to the limiter";
}

TEST(Mixer, SoftLimitIsUntouchedBelowTheKneeAndNeverPassesTheCeiling) {
  // Compared exactly, since below the knee the value is passed through without any arithmetic that
  // could round it. The knee itself still belongs to that range.
  EXPECT_EQ(audio::SoftLimit(0.3), 0.3);
  EXPECT_EQ(audio::SoftLimit(-Mixer::kLimiterKnee), -Mixer::kLimiterKnee);
  for (double x : {0.61, 0.9, 2.0, 40.0, -5.0}) {
    EXPECT_LE(std::abs(audio::SoftLimit(x)), Mixer::kCeiling) << x;
    // Louder input is squeezed between the knee and the ceiling, so even 40.0 must not fall back
    // below the knee.
    EXPECT_GT(std::abs(audio::SoftLimit(x)), Mixer::kLimiterKnee) << x;
  }
}

// A bus switched off is exact silence: the mix equals that of the other bus alone.
TEST(Mixer, ABusSwitchedOffAddsNothingAtAll) {
  platform::MixedSound sound(ShippedBook());
  // The first two flags set the switches and the last two choose what is played. Every run has a
  // new mixer, so equal runs start from the same state.
  auto play = [&](bool effectsOn, bool musicOn, bool effects, bool music) {
    Mixer mixer;
    mixer.SetBusOn(Bus::Effects, effectsOn);
    mixer.SetBusOn(Bus::Music, musicOn);
    if (music) mixer.PlayMusic(sound.Loop("menu"), 0.1);
    if (effects)
      for (const char* e : {"qualified", "door-right", "coin", "crown"}) mixer.PlayEffect(sound.Effect(e));
    return Mix(mixer, 1.0);
  };
  const auto effectsOnly = play(true, true, true, false);
  const auto musicOnly = play(true, true, false, true);
  // Both references must be audible, or the comparisons below would only match silence with
  // silence.
  ASSERT_GT(Peak(effectsOnly), 1000);
  ASSERT_GT(Peak(musicOnly), 1000);
  // Equal in every sample: a muted effect that still made the music dip or pushed the limiter
  // would show up here.
  EXPECT_EQ(play(false, true, true, true), musicOnly) << "Sound off";
  EXPECT_EQ(play(true, false, true, true), effectsOnly) << "Music off";
  EXPECT_EQ(Peak(play(false, false, true, true)), 0) << "both off";
}

TEST(Mixer, TheMenuLoopJoinsWithoutASeam) {
  platform::MixedSound sound(ShippedBook());
  const auto loop = sound.Loop("menu");
  ASSERT_TRUE(loop);
  const std::size_t n = loop->frames();
  // The loop's own last frame runs into its first no harder than any two neighbours within it.
  float largestStep = 0;
  // Finds the largest jump between neighbouring frames, each channel on its own, as the measure of
  // what is normal within this loop.
  for (std::size_t i = 1; i < n; ++i)
    for (int c = 0; c < 2; ++c)
      largestStep = std::max(largestStep, std::abs(loop->samples[2 * i + c] - loop->samples[2 * (i - 1) + c]));
  for (int c = 0; c < 2; ++c) EXPECT_LE(std::abs(loop->samples[c] - loop->samples[2 * (n - 1) + c]), largestStep);
  // Played by the mixer, once faded in, each turn is the same as the one before, sample for sample.
  Mixer mixer;
  mixer.PlayMusic(loop, 0.05);
  const auto mix = Mix(mixer, 3.5 * static_cast<double>(n) / audio::kSampleRate);
  const std::size_t from = 2 * n / 2 * 2;  // half a turn in: the fade is long over
  // The highest index read stays below 6 * n samples, or three turns, which the 3.5 turns mixed
  // above cover. An assertion stops at the first difference instead of reporting thousands.
  for (std::size_t i = from; i < from + 2 * n; ++i) ASSERT_EQ(mix[i], mix[i + 2 * n]) << "sample " << i;
}

TEST(Mixer, MusicDipsUnderAnImportantEffectAndComesBack) {
  platform::MixedSound sound(ShippedBook());
  Mixer mixer;
  mixer.PlayMusic(sound.Loop("menu"), 0);
  // The root mean square of the next stretch. Each call moves the mixer on, so the order of the
  // calls is the timeline of the test.
  auto level = [&](double seconds) {
    const auto s = Mix(mixer, seconds);
    double sum = 0;
    for (std::int16_t v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
  };
  const double before = level(1.0);
  auto quiet = std::make_shared<audio::Clip>();
  quiet->samples.assign(2 * audio::kSampleRate, 0.0f);  // a silent important effect: only the dip is heard
  quiet->duck = true;
  mixer.PlayEffect(quiet);
  // Skips the moment in which the music is still going down. The measurement then ends about 0.95
  // s after the start, while the one-second clip is still playing.
  Mix(mixer, 0.05);
  const double under = level(0.9);
  Mix(mixer, 2.0);
  const double after = level(1.0);
  EXPECT_LT(under, before * 0.6);
  // Different passages of the loop are compared, so the level only has to return to within a
  // fifth.
  EXPECT_NEAR(after, before, before * 0.2);
}

TEST(Mixer, ATickAskedForEveryFrameIsLimitedToItsInterval) {
  platform::MixedSound sound(ShippedBook());
  Mixer mixer;
  const auto tick = sound.Effect("dial-tick");
  // The interval is divided by at the end, so it has to be above zero.
  ASSERT_GT(tick->minInterval, 0);
  int started = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Read immediately before the request, so voices that end during mixing do not disturb the
    // comparison.
    const std::size_t before = mixer.voiceCount();
    mixer.PlayEffect(tick);
    started += mixer.voiceCount() > before ? 1 : 0;
    Mix(mixer, 1.0 / 60);
  }
  EXPECT_GE(started, 10);
  // Every mix is rounded up to whole blocks, so 60 frames last a little over a second; the limit
  // is worked out from the time really mixed.
  const double seconds = static_cast<double>(mixer.framesMixed()) / audio::kSampleRate;
  // The extra one is the tick at time zero: with an interval of 0.05 s, one second would allow 20
  // + 1 = 21 starts.
  EXPECT_LE(started, static_cast<int>(seconds / tick->minInterval) + 1);
}

TEST(Mixer, PitchPlaysAClipFaster) {
  auto clip = std::make_shared<audio::Clip>();
  clip->samples.assign(2 * 4800, 0.5f);
  Mixer normal, doubled;
  normal.PlayEffect(clip);
  // The last argument is the pitch. At 2 the 4800 frames are used up in 0.05 s, and the voice is
  // gone before the 0.06 s are over.
  doubled.PlayEffect(clip, 1, 2);
  Mix(normal, 0.06), Mix(doubled, 0.06);
  EXPECT_EQ(normal.voiceCount(), 1u);
  EXPECT_EQ(doubled.voiceCount(), 0u) << "0.1 s played at twice the speed ends before 0.06 s";
}

}  // namespace
