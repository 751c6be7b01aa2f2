/*
 * Checks when a ParticleEffect counts as playing: from Play until its duration is over, until Stop
 * when it loops, and with playOnAwake from each activation of its object.
 */
#include "platform/particles/particle_effect.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace {

using platform::ParticleEffect;
using testing_support::TestWorld;

TEST(ParticleEffect, StopsAfterItsDurationUnlessLooping) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    TestWorld w;
    auto& effect = w->CreateObject("burst").AddComponent<ParticleEffect>();
    effect.kind = "confetti";
    effect.duration = 0.5f;
    effect.loop = loop;
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    w.StepSeconds(0.25);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_NEAR(effect.playTime(), 0.25f, 1e-3f);
    // The two quarters add up to exactly the duration of 0.5 s, and an effect that does not loop
    // has already stopped on that step.
    w.StepSeconds(0.25);
    EXPECT_EQ(effect.IsPlaying(), loop);
    w.StepSeconds(1);
    EXPECT_EQ(effect.IsPlaying(), loop);
    effect.Play();  // again: from the start
    EXPECT_EQ(effect.playTime(), 0.0f);
    // Only calls to Play are counted. The looping effect has run through its duration three times
    // by now, yet the count is 2.
    EXPECT_EQ(effect.timesPlayed(), 2);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
  }
}

TEST(ParticleEffect, PlayOnAwakePlaysEachTimeTheObjectComesActive) {
  TestWorld w;
  auto& go = w->CreateObject("aura");
  // The object is switched off before the component is added, so playOnAwake is set before the
  // first activation.
  go.SetActive(false);
  auto& effect = go.AddComponent<ParticleEffect>();
  effect.playOnAwake = true;
  effect.loop = true;
  w.Step();
  EXPECT_FALSE(effect.IsPlaying());
  go.SetActive(true);
  // No step lies in between: the effect starts within SetActive itself.
  EXPECT_TRUE(effect.IsPlaying());
  w.StepSeconds(2);
  go.SetActive(false);  // hidden: gone, not paused
  EXPECT_FALSE(effect.IsPlaying());
  go.SetActive(true);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(effect.playTime(), 0.0f);

  // Without playOnAwake it waits to be told.
  auto& quiet = w->CreateObject("quiet").AddComponent<ParticleEffect>();
  w.Step();
  EXPECT_FALSE(quiet.IsPlaying());
}

}  // namespace
