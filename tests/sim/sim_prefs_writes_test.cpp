// What a played match costs the storage: the preference file is written at most once a frame and only a
// few times a round, and what the match changed is in the file afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/file_system.h"
#include "platform/world.h"
#include "platform/services/temp_folder.h"
#include "scenes/dash_scenes.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"
#include "state/dip.h"
#include "support/log_capture.h"
#include "support/process_reset.h"

namespace {

using quizdown::DIP;

using testing_support::ResetProcess;

class SimPrefsWrites : public ::testing::Test {
 protected:
  // Scaled by the rounds played: a match of five rounds may write 50 times, a round on its own 10.
  static constexpr std::uint64_t kMostWritesARound = 10;

  void SetUp() override { ResetProcess(); }
  void TearDown() override { ResetProcess(); }

  std::unique_ptr<platform::World> MakeWorld(std::uint64_t seed) {
    platform::Services services;
    // Through the world's own writer, which each frame is let finish before its writes are counted.
    services.prefs =
        std::make_unique<platform::FilePreferenceStore>(path_, platform::PreferenceRules{}, true, services.diskWriter);
    services.random = std::make_unique<platform::Random>(seed);
    auto world = std::make_unique<platform::World>(std::move(services));
    scenes::RegisterAll(*world);
    return world;
  }

  // Counts the durable writes each frame the runner steps asks for: the writer thread is let finish them
  // before the count is read, so none is counted in a later frame's.
  void Watch(quizdown::SimRunner& runner, platform::World& world) {
    last_ = platform::DurableWriteCount();
    runner.onFrame = [this, &world] {
      world.diskWriter().Flush();
      const std::uint64_t now = platform::DurableWriteCount();
      mostInAFrame_ = std::max(mostInAFrame_, now - last_);
      last_ = now;
    };
  }

  testing_support::LogCapture log_;
  testing_support::TempFolder tmp_;
  // Must stay below tmp_, as members are initialised in order of declaration.
  std::string path_ = tmp_.File("prefs.json");
  std::uint64_t last_ = 0;
  std::uint64_t mostInAFrame_ = 0;
};

TEST_F(SimPrefsWrites, AWholeMatchWritesAtMostOnceAFrameAndAFewTimesARound) {
  int victories = 0;
  {
    auto world = MakeWorld(3);
    quizdown::SimRunner runner(*world, {1.0, false});
    Watch(runner, *world);
    const std::uint64_t before = platform::DurableWriteCount();
    const quizdown::MatchResult match = runner.PlayMatch(scenes::kMenuScene);
    ASSERT_TRUE(match.finished);
    ASSERT_FALSE(match.rounds.empty());
    const std::uint64_t writes = platform::DurableWriteCount() - before;
    EXPECT_LE(mostInAFrame_, 1u);
    EXPECT_LE(writes, kMostWritesARound * match.rounds.size()) << writes << " writes in " << match.rounds.size() << " rounds";
    EXPECT_GT(writes, 0u);
    victories = DIP::Stats::totalMatchVictories;
  }
  platform::FilePreferenceStore stored(path_);
  EXPECT_EQ(quizdown::ReadPref(stored, quizdown::PrefKeys::ppTotalMatchVictories, -1), victories);
  EXPECT_EQ(quizdown::ReadPref(stored, quizdown::PrefKeys::ppMatchesPlayed, 0), 1);
}

TEST_F(SimPrefsWrites, EveryDashRoundOnItsOwnStaysWithinItsWrites) {
  auto world = MakeWorld(1);
  quizdown::SimRunner runner(*world, {1.0, false});
  Watch(runner, *world);
  for (const char* scene : {scenes::kDash3QScene, scenes::kDash4QScene}) {
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(std::string(scene) + " round " + std::to_string(round));
      const std::uint64_t before = platform::DurableWriteCount();
      const quizdown::RoundResult result = runner.PlayRound(scene);
      ASSERT_TRUE(result.decided);
      EXPECT_LE(platform::DurableWriteCount() - before, kMostWritesARound);
    }
  }
  EXPECT_LE(mostInAFrame_, 1u);
}

}  // namespace
