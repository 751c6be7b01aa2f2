/*
 * Exercises the bus switches, the music loop and the clock of the sound service through its list
 * of played names, then the samples the mixer hands to a sink. Time moves only through Advance, so
 * the tests need no audio device and no waiting.
 */
#include <gtest/gtest.h>

#include "audio/audio_format.h"
#include "support/log_capture.h"
#include "platform/services/content_store.h"
#include "platform/services/mixed_sound.h"
#include "platform/services/sound.h"

namespace {

using platform::SoundBus;

TEST(Sound, ARunsOverrideOutlastsStoredSwitchesButNotThePlayersOwn) {
  platform::Sound sound;
  sound.Override(SoundBus::Effects, false);
  sound.ApplyStored(SoundBus::Effects, true);
  EXPECT_FALSE(sound.enabled(SoundBus::Effects));
  sound.Play("tap");
  EXPECT_TRUE(sound.played().empty());
  // SetEnabled lifts the override, so the stored false that follows takes effect. While the
  // override stood, the stored true on the same bus changed nothing.
  sound.SetEnabled(SoundBus::Effects, true);  // the player flips the switch
  sound.ApplyStored(SoundBus::Effects, false);
  EXPECT_FALSE(sound.enabled(SoundBus::Effects));
}

TEST(Sound, MusicSwitchedBackOnPlaysTheLoopAskedForMeanwhile) {
  platform::Sound sound;
  sound.SetEnabled(SoundBus::Music, false);
  sound.PlayMusic("dash");
  EXPECT_TRUE(sound.played().empty());
  sound.SetEnabled(SoundBus::Music, true);
  ASSERT_EQ(sound.played().size(), 1u);
  EXPECT_EQ(sound.played()[0].name, "dash");
  sound.PlayMusic("dash");  // the same loop goes on
  EXPECT_EQ(sound.played().size(), 1u);
}

TEST(Sound, WhileSuspendedNothingPlaysAndTheClockStandsStill) {
  platform::Sound sound;
  sound.Advance(0.2);
  sound.Advance(0.2);
  // The clock reaches 0.65 from 0.2 + 0.2 + 0.25, so this step of 5 adds only 0.25. The 2 seconds
  // while suspended add nothing.
  sound.Advance(5);  // a stall counts as a long frame, not as seconds of sound at once
  sound.SetSuspended(true);
  sound.Advance(2);
  sound.Play("tap");
  EXPECT_DOUBLE_EQ(sound.clock(), 0.65);
  EXPECT_TRUE(sound.played().empty());
  sound.SetSuspended(false);
  sound.Advance(0.1);
  sound.Play("tap");
  ASSERT_EQ(sound.played().size(), 1u);
  EXPECT_DOUBLE_EQ(sound.played()[0].at, 0.75);
}

TEST(MixedSound, MixesWholeBlocksUpToTheClockAndWarnsOnceOfAnUnknownName) {
  testing_support::LogCapture log;
  platform::MixedSound sound(platform::ContentStore::Embedded());
  std::size_t samples = 0;
  bool heard = false;
  sound.AddSink([&](const std::int16_t* s, std::size_t n) {
    samples += n;
    for (std::size_t i = 0; i < n; ++i) heard = heard || s[i] != 0;
  });
  sound.Advance(0.1);
  EXPECT_GE(samples, static_cast<std::size_t>(0.1 * audio::kSampleRate * audio::kChannels));
  // Mixing goes past the clock by less than one block: whole blocks are delivered until the
  // requested time is covered.
  EXPECT_LT(samples, static_cast<std::size_t>(0.1 * audio::kSampleRate * audio::kChannels) + audio::kBlockSamples);
  EXPECT_FALSE(heard);
  sound.Play("no-such-sound");
  sound.Play("no-such-sound");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  sound.Play("coin");
  sound.Advance(0.1);
  EXPECT_TRUE(heard);
}

}  // namespace
