/*
 * Plays registered content in a simulated world: one test takes an effect from the object pool and
 * follows it until it goes inactive, the other runs the showcase scene and reads the log.
 */
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/object_pool.h"
#include "platform/particles/particle_effect.h"
#include "scenes/scene_catalog.h"
#include "support/test_world.h"

namespace {

TEST(EffectTemplates, GroundHitPuffsAndReturnsItself) {
  testing_support::TestWorld w{scenes::RegisterAll};
  platform::GameObject* puff = w->pool().Spawn("Ground Hit", {1, 0, 2});
  ASSERT_NE(puff, nullptr);
  w.Step(2);
  auto* effect = puff->GetComponent<platform::ParticleEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->kind, "ground hit");
  EXPECT_TRUE(effect->IsPlaying());
  w.StepSeconds(3);
  EXPECT_FALSE(puff->activeSelf());
  // Getting the same pointer back shows that the finished effect went back to the pool and was not
  // merely switched off.
  EXPECT_EQ(w->pool().Spawn("Ground Hit", {0, 0, 0}), puff);  // reused
}

TEST(ShowcaseScene, BuildsAndPlaysWithoutComplaint) {
  testing_support::TestWorld w{scenes::RegisterAll};
  ASSERT_TRUE(w.LoadScene(scenes::kShowcaseScene));
  w.StepSeconds(5);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Warning), 0);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(w->time().targetFrameRate, 60);
}

}  // namespace
