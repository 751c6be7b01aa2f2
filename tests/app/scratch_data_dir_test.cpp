// A bot's run on a data folder of its own writes the saved game without a single sync (the folder goes
// with the run); on the player's folder every write is synced as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/app_services.h"
#include "app/cli/temporary_data_dir.h"
#include "platform/services/file_system.h"
#include "platform/services/temp_folder.h"
#include "platform/world.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"
#include "support/log_capture.h"
#include "support/process_reset.h"

namespace {

TEST(ScratchDataDir, ABotsOwnFolderIsWrittenWithoutSyncsAndThePlayersWithThem) {
  for (const bool ownFolder : {true, false}) {
    SCOPED_TRACE(ownFolder ? "the bot's own folder" : "a folder given with --data-dir");
    testing_support::ResetProcess();
    testing_support::LogCapture log;
    testing_support::TempFolder tmp;
    app::AppOptions run;
    run.seed = 5;
    if (!ownFolder) run.dataDir = tmp.File("data");
    std::optional<app::TemporaryDataDir> profile;
    ASSERT_TRUE(app::GiveBotItsOwnProfile(true, run, profile));
    EXPECT_EQ(run.scratchDataDir, ownFolder);

    const std::uint64_t before = platform::SyncCount();
    {
      platform::World world(app::MakeDesktopServices(run));
      scenes::RegisterAll(world);
      quizdown::SimRunner runner(world, {1.0, false});
      ASSERT_TRUE(runner.PlayMatch(scenes::kMenuScene).finished);
    }
    const std::uint64_t syncs = platform::SyncCount() - before;
    for (const char* file : {app::kPrefsFile, app::kLeaderboardFile, app::kAnalyticsFile})
      EXPECT_TRUE(platform::FileExists(run.dataDir + "/" + file)) << file;
    if (ownFolder)
      EXPECT_EQ(syncs, 0u);
    else
      EXPECT_GT(syncs, 0u);
  }
  testing_support::ResetProcess();
}

}  // namespace
