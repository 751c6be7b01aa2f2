// Stored counters stop at the largest whole number: whole matches played from a save at the top of every
// counter, on a real file read against the game's key table, wrap nothing round (a wrapped counter would
// be negative, and dropped when the file is read again; the sanitizer build stops at the overflow itself).
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "content/quest_loader.h"
#include "platform/services/file_preference_store.h"
#include "platform/services/temp_folder.h"
#include "platform/world.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "sim/process_reset.h"
#include "sim/sim_runner.h"
#include "state/dip.h"
#include "support/log_capture.h"

namespace {

using quizdown::PrefKeys;
using quizdown::Quest;

// The position of the first shipped quest that counts `unit`.
int FirstQuestOf(Quest::Unit unit) {
  for (const auto& quest : quizdown::LoadQuests(platform::ContentStore::Embedded()).quests)
    if (quest->usable && quest->unit == unit) return quest->index;
  ADD_FAILURE() << "no shipped quest counts unit " << static_cast<int>(unit);
  return 0;
}

TEST(SaturatedSave, WholeMatchesFromASaveAtTheTopOfEveryCounterWrapNothing) {
  sim_test::ResetProcess();
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("prefs.json");
  // Slots that count what every match raises: answers, qualified rounds and a won match.
  const int slots[] = {FirstQuestOf(Quest::Unit::QUESTIONS_ANY), FirstQuestOf(Quest::Unit::QUALIFY_ANY),
                       FirstQuestOf(Quest::Unit::MATCHWIN)};
  {
    platform::FilePreferenceStore seed(path, PrefKeys::Rules());
    for (const auto& entry : PrefKeys::All())
      if (entry.type == quizdown::PrefType::Integer) seed.SetInt(std::string(entry.name), entry.max);
    seed.SetInt(PrefKeys::ppQuestAIndex.name, slots[0]);
    seed.SetInt(PrefKeys::ppQuestBIndex.name, slots[1]);
    seed.SetInt(PrefKeys::ppQuestCIndex.name, slots[2]);
    seed.SetInt(PrefKeys::ppMuteHaptic.name, 0);
    seed.SetString(PrefKeys::ppPlayerName.name, "Top");
    seed.SetString(PrefKeys::ppPlayerCountry.name, "fr");
  }
  {
    platform::Services services;
    services.prefs = std::make_unique<platform::FilePreferenceStore>(path, PrefKeys::Rules());
    services.random = std::make_unique<platform::Random>(5);
    platform::World world(std::move(services));
    scenes::RegisterAll(world);
    quizdown::SimRunner runner(world, {1.0, false});
    int won = 0;
    for (int match = 0; match < 2; ++match) {
      const quizdown::MatchResult result = runner.PlayMatch(scenes::kMenuScene);
      ASSERT_TRUE(result.finished);
      // A win is told by the final, not by the victories count, which cannot go up at the top.
      EXPECT_EQ(result.won, result.rounds.back().final && result.rounds.back().qualified);
      won += result.won ? 1 : 0;
    }
    ASSERT_GT(won, 0) << "a won match raises every counter";
    EXPECT_EQ(quizdown::DIP::Stats::totalMatchVictories, INT_MAX);
  }

  testing_support::LogCapture log;
  platform::FilePreferenceStore stored(path, PrefKeys::Rules());
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0) << log.lines().front().message;
  for (const auto& key : {PrefKeys::ppCoins, PrefKeys::ppMatchesPlayed, PrefKeys::ppTotalMatchVictories,
                          PrefKeys::ppQuestAProgress, PrefKeys::ppQuestBProgress, PrefKeys::ppQuestCProgress})
    EXPECT_EQ(quizdown::ReadPref(stored, key, -1), INT_MAX) << key.name;
  // The chest opened at its first addition (points past a full chest are dropped) and filled again.
  EXPECT_GE(quizdown::ReadPref(stored, PrefKeys::ppChest, -1), 0);
  EXPECT_LT(quizdown::ReadPref(stored, PrefKeys::ppChest, -1), 50);
  sim_test::ResetProcess();
}

}  // namespace
