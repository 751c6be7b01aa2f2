#include <gtest/gtest.h>

#include <vector>

#include "render/post_passes.h"
#include "scenes/scene_catalog.h"
#include "support/test_world.h"

namespace {

std::vector<platform::MaterialRef> Passes(testing_support::TestWorld& w) {
  std::vector<platform::MaterialRef> passes;
  render::PassesThatShow(w.world(), passes);
  return passes;
}

// A frame goes through a full-screen pass only while one changes the picture: never in the menu or a
// round, and in the scene with the ripple only while a press's ripple runs.
TEST(PostPasses, RunOnlyWhileTheyChangeThePicture) {
  testing_support::TestWorld w{scenes::RegisterAll};
  for (const auto& [name, kind] : w->registry().Scenes()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(w.LoadScene(name));
    w.StepSeconds(1);
    EXPECT_TRUE(Passes(w).empty());
  }

  ASSERT_TRUE(w.LoadScene(scenes::kShowcaseScene));
  w.StepSeconds(1);
  w.PointerDown({270, 480});
  w.Step();
  w.PointerUp({270, 480});
  w.Step();
  const auto running = Passes(w);
  ASSERT_EQ(running.size(), 1u);
  EXPECT_EQ(running[0]->shader, "ripple");
  // It dies away, and the frames go straight to the screen again.
  w.StepSeconds(3);
  EXPECT_TRUE(Passes(w).empty());
}

}  // namespace
