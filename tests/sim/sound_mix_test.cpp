// The mix itself, as the mix file holds it, from real scenes played by the bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "audio/audio_format.h"
#include "platform/services/mixed_sound.h"
#include "platform/world.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"
#include "state/sound_cues.h"
#include "support/process_reset.h"
#include "support/test_world.h"

namespace {

using platform::SoundBus;

constexpr int kMinusOneDb = 29204;  // -1 dBFS of 16-bit full scale
constexpr double kRate = audio::kSampleRate;

// A world of the game's scenes whose sound is the real mixer, writing into `mix` what a file would get.
struct MixedWorld {
  std::vector<std::int16_t> mix;
  platform::MixedSound* sound = nullptr;
  testing_support::TestWorld w;

  MixedWorld(bool effects, bool music)
      : w([this, effects, music](platform::World& world) {
          scenes::RegisterAll(world);
          auto mixed = std::make_unique<platform::MixedSound>(world.content());
          mixed->AddSink([this](const std::int16_t* s, std::size_t n) { mix.insert(mix.end(), s, s + n); });
          mixed->Override(SoundBus::Effects, effects);
          mixed->Override(SoundBus::Music, music);
          sound = mixed.get();
          world.services().sound = std::move(mixed);
        }) {}

  std::int16_t At(std::size_t frame, int channel) const { return mix[2 * frame + static_cast<std::size_t>(channel)]; }
  std::size_t frames() const { return mix.size() / 2; }
};

class SoundMix : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProcess(); }
  void TearDown() override { testing_support::ResetProcess(); }
};

int Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// Where the clip best lines up with the mix near `around` (in frames), and how much of the mix's
// energy is left once it is taken away there.
struct Fit {
  long start = 0;
  double leftShare = 1;
};
Fit BestFit(const MixedWorld& m, const audio::Clip& clip, long from, long to) {
  const long span = std::min<long>(static_cast<long>(clip.frames()), static_cast<long>(0.1 * kRate));
  Fit best;
  double bestLeft = std::numeric_limits<double>::infinity();
  for (long p = std::max(0L, from); p <= to && p + span < static_cast<long>(m.frames()); ++p) {
    double left = 0, energy = 0;
    for (long i = 0; i < span; ++i) {
      const double mixed = m.At(static_cast<std::size_t>(p + i), 0) / 32767.0;
      const double r = mixed - clip.samples[2 * static_cast<std::size_t>(i)];
      left += r * r;
      energy += mixed * mixed;
    }
    if (left < bestLeft) bestLeft = left, best = {p, energy > 0 ? left / energy : 1};
  }
  return best;
}

TEST_F(SoundMix, TheRightAnswersSoundStartsWithin50MsOfTheDoorPassed) {
  MixedWorld m(true, false);
  quizdown::SimRunner runner(m.w.world(), {1.0, false});
  const quizdown::RoundResult round = runner.PlayRound("Dash 3Q");
  ASSERT_TRUE(round.decided);
  const auto clip = m.sound->Effect(quizdown::cue::kDoorRight);
  ASSERT_TRUE(clip);
  int doors = 0;
  for (const platform::Sound::Request& r : m.sound->played()) {
    if (r.name != quizdown::cue::kDoorRight) continue;
    ++doors;
    const long event = std::lround(r.at * kRate);
    const Fit fit = BestFit(m, *clip, event - static_cast<long>(0.05 * kRate), event + static_cast<long>(0.1 * kRate));
    EXPECT_LT(fit.leftShare, 0.05) << "the door's sound is in the mix near " << r.at << " s";
    EXPECT_GE(fit.start, event - static_cast<long>(audio::kBlockFrames)) << "no sooner than the event's block";
    EXPECT_LE(fit.start - event, static_cast<long>(0.05 * kRate)) << "door at " << r.at << " s";
  }
  EXPECT_EQ(doors, 3) << "every door of the round was passed right";
}

// Music off, only effects are heard: wherever no effect plays, the mix is exact zero.
TEST_F(SoundMix, MusicOffLeavesSilenceWhereNoEffectPlays) {
  MixedWorld m(true, false);
  quizdown::SimRunner runner(m.w.world(), {1.0, false});
  ASSERT_TRUE(runner.PlayRound("Gap Jump 3Q").decided);
  std::vector<bool> sounding(m.frames(), false);
  for (const platform::Sound::Request& r : m.sound->played()) {
    ASSERT_EQ(r.bus, SoundBus::Effects);
    const auto clip = m.sound->Effect(r.name);
    ASSERT_TRUE(clip) << r.name;
    const auto from = static_cast<std::size_t>(std::floor(r.at * kRate));
    const std::size_t to = std::min(m.frames(), from + audio::kBlockFrames + clip->frames() + 1);
    std::fill(sounding.begin() + static_cast<long>(std::min(from, m.frames())), sounding.begin() + static_cast<long>(to), true);
  }
  ASSERT_GT(m.sound->played().size(), 3u);
  std::size_t silent = 0;
  for (std::size_t f = 0; f < m.frames(); ++f) {
    if (sounding[f]) continue;
    ++silent;
    ASSERT_EQ(m.At(f, 0), 0) << "frame " << f;
    ASSERT_EQ(m.At(f, 1), 0) << "frame " << f;
  }
  EXPECT_GT(silent, m.frames() / 4);
  EXPECT_GT(Peak(m.mix), 3000) << "the effects are heard";
}

// Sound off: the round's doors, pads and results add nothing; the music loops on, turn after turn
// the same, with no dip where an effect would have been.
TEST_F(SoundMix, SoundOffLeavesTheMusicAloneUntouched) {
  MixedWorld m(false, true);
  quizdown::SimRunner runner(m.w.world(), {1.0, false});
  ASSERT_TRUE(runner.PlayRound("Dash 3Q").decided);
  EXPECT_FALSE(m.w.haptics().played().empty()) << "the round's events happened";
  const auto loop = m.sound->Loop(quizdown::cue::kLevelMusic[0]);
  ASSERT_TRUE(loop);
  const std::size_t n = loop->frames();
  ASSERT_GT(m.frames(), 3 * n);
  const std::size_t from = static_cast<std::size_t>(kRate);  // the fade-in is over
  for (std::size_t f = from; f + n < m.frames(); ++f) ASSERT_EQ(m.At(f, 0), m.At(f + n, 0)) << "frame " << f;
  EXPECT_GT(Peak(m.mix), 2000);
}

TEST_F(SoundMix, BothOffIsDigitalSilence) {
  MixedWorld m(false, false);
  quizdown::SimRunner runner(m.w.world(), {1.0, false});
  ASSERT_TRUE(runner.PlayRound("Dash 3Q").decided);
  ASSERT_GT(m.frames(), static_cast<std::size_t>(10 * kRate));
  EXPECT_EQ(Peak(m.mix), 0);
}

// A whole match, everything on: the peak stays under -1 dBFS.
TEST_F(SoundMix, AWholeMatchNeverClips) {
  MixedWorld m(true, true);
  quizdown::SimRunner runner(m.w.world(), {1.0, false});
  const quizdown::MatchResult match = runner.PlayMatch(scenes::kMenuScene);
  ASSERT_TRUE(match.finished);
  EXPECT_LT(Peak(m.mix), kMinusOneDb);
  EXPECT_GT(Peak(m.mix), 8000);
  bool heard[2] = {false, false};
  for (const auto& r : m.sound->played()) heard[static_cast<int>(r.bus)] = true;
  EXPECT_TRUE(heard[0] && heard[1]);
}

// The menu's loop, playing on while the player looks at the menu, joins itself without a seam.
TEST_F(SoundMix, TheMenuLoopJoinsSeamlessly) {
  MixedWorld m(true, true);
  m.w.LoadScene(scenes::kMenuScene);
  const auto loop = m.sound->Loop(quizdown::cue::kMenuMusic);
  ASSERT_TRUE(loop);
  const std::size_t n = loop->frames();
  m.w.StepSeconds(2.5 * static_cast<double>(n) / kRate);
  ASSERT_EQ(m.sound->music(), quizdown::cue::kMenuMusic);
  const std::size_t from = static_cast<std::size_t>(kRate);
  ASSERT_GT(m.frames(), from + n + n / 2);
  for (std::size_t f = from; f + n < m.frames(); ++f) ASSERT_EQ(m.At(f, 1), m.At(f + n, 1)) << "frame " << f;
}

}  // namespace
