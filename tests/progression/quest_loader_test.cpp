/*
 * Checks that the quest file is read into a numbered pool and that its faults are reported rather
 * than stopping the load. One test writes a small file with known mistakes to a temporary content
 * folder and compares the quests and messages; the other loads the quests built into the game.
 * Faulty entries stay in the list marked unusable, so the list's size and usableCount() can
 * differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/quest_loader.h"
#include "support/temp_content.h"

using Unit = quizdown::Quest::Unit;

namespace {

TEST(QuestLoader, ReadsEveryFieldAndNumbersQuestsByTheirPlace) {
  testing_support::TempContent dir;
  dir.Write("quests/quests.json", R"({"quests": [
    {"index": 0, "title": "Win a match", "unit": 0, "quota": 1, "rewardCoins": 200, "isSingleGame": false},
    {"index": 1, "title": "Fly far", "unit": 99, "quota": 300, "rewardCoins": 50, "isSingleGame": true},
    {"index": 2, "title": "Never", "unit": 9, "quota": 0, "rewardCoins": 50, "isSingleGame": false},
    {"index": 3, "title": "Answer 10 in one match", "unit": 9, "quota": 10, "rewardCoins": 100, "isSingleGame": true},
    {"index": 9, "title": "Fly 500 m", "unit": 14, "quota": 500, "rewardCoins": 150, "isSingleGame": false},
    {"title": "No index", "unit": 1, "quota": 1, "rewardCoins": 10}]})");
  const auto load = quizdown::LoadQuests(dir.Store());
  // Every entry keeps its place, so a stored slot's position still names the same quest; the faulty
  // ones are never drawn.
  ASSERT_EQ(load.quests.size(), 6u);
  EXPECT_EQ(load.usableCount(), 3u);
  for (size_t i = 0; i < load.quests.size(); ++i) {
    EXPECT_EQ(load.quests[i]->index, static_cast<int>(i));
    // Entry 4 has the wrong index but can still be used, as its position decides its number. Entry
    // 5, with no index at all, cannot.
    EXPECT_EQ(load.quests[i]->usable, i == 0 || i == 3 || i == 4) << i;
  }
  EXPECT_EQ(load.quests[0]->title, "Win a match");
  EXPECT_EQ(load.quests[0]->rewardCoins, 200);
  // The file stores units as numbers, here 9, so renumbering the enum would change what existing
  // quests count.
  EXPECT_EQ(load.quests[3]->unit, Unit::QUESTIONS_ANY);
  EXPECT_TRUE(load.quests[3]->isSingleGame);
  EXPECT_EQ(load.quests[4]->unit, Unit::METERS_WINDUP);
  EXPECT_EQ(load.quests[4]->title, "Fly 500 m");

  std::vector<std::string> messages;
  for (const auto& e : load.errors) messages.push_back(e.Message());
  const std::string f = "quests/quests.json, ";
  // The whole list is compared, so an extra, missing or reordered message fails too. Faults come
  // in file order, and the check on the pool comes last: of six entries only three are usable, one
  // short of the four needed.
  EXPECT_EQ(
      messages,
      (std::vector<std::string>{
          f + "quests[1] \"Fly far\": \"unit\" must be 0 to 14, not 99",
          f + "quests[2] \"Never\": \"quota\" must be at least 1, not 0",
          f + "quests[4] \"Fly 500 m\": \"index\" is 9 but the quest is at position 4; it is numbered by its position",
          f + "quests[5] \"No index\": \"index\" is missing",
          "quests/quests.json: the pool needs at least 4 quests, it has 3",
      }));
}

TEST(QuestLoader, ShippedQuestsLoadCleanly) {
  const auto load = quizdown::LoadQuests(platform::ContentStore::Embedded());
  // Each message becomes a failure of its own, so a single run lists every fault in the file. Even
  // a fault that leaves its quest usable fails here.
  for (const auto& e : load.errors) ADD_FAILURE() << e.Message();
  EXPECT_GE(load.quests.size(), quizdown::kMinimumQuests);
}

}  // namespace
