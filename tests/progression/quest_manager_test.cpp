#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "progression/progression_scene.h"
#include "support/test_world.h"

using platform::LogLevel;
using quizdown::Quest;
using quizdown::QuestManager;
using testing_support::QuestPoolDefs;
using testing_support::TestWorld;
using testing_support::ToastCards;
using Unit = quizdown::Quest::Unit;

namespace {

class Quests : public ::testing::Test {
 protected:
  void SetUp() override {
    QuestPoolDefs() = {
        {"Win 3 matches", Unit::MATCHWIN, 3, 300},
        {"Answer 5 dash questions", Unit::QUESTIONS_DASH, 5, 50, true},
        {"Answer 10 questions", Unit::QUESTIONS_ANY, 10, 100},
        {"Fly 500 m", Unit::METERS_WINDUP, 500, 150},
        {"Qualify 4 times", Unit::QUALIFY_ANY, 4, 80},
        {"Answer 2 dash questions", Unit::QUESTIONS_DASH, 2, 20},
    };
  }

  // Starts the level scene with the given first-run draws queued.
  QuestManager& Start(std::initializer_list<int> draws = {}) {
    for (int d : draws) w.random().QueueInt(d);
    EXPECT_TRUE(w.LoadScene("Level"));
    w.Step();
    return *QuestManager::Instance;
  }
  static std::string Titles(const QuestManager& q) {
    return q.questA->title + " | " + q.questB->title + " | " + q.questC->title;
  }

  TestWorld w{testing_support::RegisterProgressionScenes};
};

TEST_F(Quests, FirstRunDrawsThreeDistinctQuestsAndWritesAllSevenKeys) {
  // Draw 0 for A; 0 again for B is taken, so B is drawn among the free ones (first of them: index 1).
  QuestManager& q = Start({0, 0, 0, 5});
  EXPECT_EQ(Titles(q), "Win 3 matches | Answer 5 dash questions | Answer 2 dash questions");
  EXPECT_EQ(q.QuestsCompleted, 0);
  const auto& values = w.prefs().values();
  for (const char* key : {"quest.a.index", "quest.a.progress", "quest.b.index", "quest.b.progress", "quest.c.index",
                          "quest.c.progress", "quest.completedCount"})
    EXPECT_EQ(values.count(key), 1u) << key;
  EXPECT_EQ(w.prefs().GetInt("quest.a.index", -9), 0);
  EXPECT_EQ(w.prefs().GetInt("quest.b.index", -9), 1);
  EXPECT_EQ(w.prefs().GetInt("quest.c.index", -9), 5);
  EXPECT_FALSE(q.RewardsAvailable());
}

TEST_F(Quests, AProgressCallAdvancesExactlyItsUnitInEverySlotThatHasIt) {
  QuestManager& q = Start({1, 2, 5});  // dash 5, any 10, dash 2
  q.IncrementQuestProgress(1, Unit::QUESTIONS_DASH);
  EXPECT_EQ(q.questA->progress, 1);
  EXPECT_EQ(q.questB->progress, 0);  // no mapping from a specific unit to the general one
  EXPECT_EQ(q.questC->progress, 1);
  q.IncrementQuestProgress(1, Unit::QUESTIONS_ANY);
  EXPECT_EQ(q.questB->progress, 1);
  EXPECT_EQ(w.prefs().GetInt("quest.a.progress"), 1);
  EXPECT_EQ(w.prefs().GetInt("quest.b.progress"), 1);
}

TEST_F(Quests, OneLargeAmountCompletesAQuestAtOnce) {
  QuestManager& q = Start({3, 0, 1});
  q.IncrementQuestProgress(700, Unit::METERS_WINDUP);
  EXPECT_EQ(q.questA->progress, 700);
  EXPECT_TRUE(q.questA->isComplete);
  q.IncrementQuestProgress(5, Unit::METERS_WINDUP);  // a complete quest goes on counting
  EXPECT_EQ(q.questA->progress, 705);
}

TEST_F(Quests, OnAFirstRunTheFirstCountedEventCompletesSilentlyAndLaterOnesToast) {
  QuestManager& q = Start({5, 1, 3});  // dash 2, dash 5, fly 500
  q.IncrementQuestProgress(2, Unit::QUESTIONS_DASH);
  EXPECT_TRUE(q.questA->isComplete);
  EXPECT_TRUE(ToastCards(w.world()).empty());
  EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Quest completed: Answer 2 dash questions"));
  q.IncrementQuestProgress(3, Unit::QUESTIONS_DASH);
  ASSERT_EQ(ToastCards(w.world()).size(), 1u);
  EXPECT_EQ(ToastCards(w.world())[0]->tTitle->text, "Goal Completed!");
  EXPECT_EQ(ToastCards(w.world())[0]->tBody->text, "Answer 5 dash questions");
  EXPECT_EQ(ToastCards(w.world())[0]->iSprite->sprite, "icons/quest");
}

TEST_F(Quests, TwoQuestsCompletedByOneEventShowTwoToastsTogether) {
  QuestManager& q = Start({5, 1, 3});
  q.IncrementQuestProgress(1, Unit::MATCHWIN);  // the silent first check
  q.IncrementQuestProgress(5, Unit::QUESTIONS_DASH);
  EXPECT_EQ(ToastCards(w.world()).size(), 2u);
  w.StepSeconds(1.0);
  EXPECT_EQ(ToastCards(w.world()).size(), 2u);
}

TEST_F(Quests, SurviveARestartWithTheirProgress) {
  QuestManager& q = Start({0, 2, 3});
  q.IncrementQuestProgress(1, Unit::MATCHWIN);
  q.IncrementQuestProgress(7, Unit::QUESTIONS_ANY);
  q.IncrementQuestProgress(120, Unit::METERS_WINDUP);
  q.ClaimObjectiveRewards(-1);  // only saves
  w.Restart();
  const size_t queued = w.random().pendingInts();
  QuestManager& again = Start();
  EXPECT_EQ(Titles(again), "Win 3 matches | Answer 10 questions | Fly 500 m");
  EXPECT_EQ(again.questA->progress, 1);
  EXPECT_EQ(again.questB->progress, 7);
  EXPECT_EQ(again.questC->progress, 120);
  EXPECT_FALSE(again.RewardsAvailable());
  EXPECT_EQ(w.random().pendingInts(), queued);
}

TEST_F(Quests, AQuestCompleteInTheStoreIsCompleteAfterLoadingWithoutAToast) {
  w.prefs().SetInt("quest.a.index", 4);
  w.prefs().SetInt("quest.a.progress", 4);
  w.prefs().SetInt("quest.b.index", 0);
  w.prefs().SetInt("quest.c.index", 3);
  w.prefs().SetInt("quest.c.progress", 20);
  w.prefs().SetInt("quest.completedCount", 6);
  QuestManager& q = Start();
  EXPECT_TRUE(q.questA->isComplete);
  EXPECT_FALSE(q.questC->isComplete);
  EXPECT_TRUE(q.RewardsAvailable());
  EXPECT_EQ(q.QuestsCompleted, 6);
  EXPECT_FALSE(q.isFirstCheck);
  EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Quest completed: Qualify 4 times"));
  w.Step(5);
  EXPECT_TRUE(ToastCards(w.world()).empty());
  // The next completion does toast.
  q.IncrementQuestProgress(480, Unit::METERS_WINDUP);
  EXPECT_EQ(ToastCards(w.world()).size(), 1u);
}

TEST_F(Quests, AStoredIndexOutsideThePoolDrawsAFreshQuestForThatSlot) {
  w.prefs().SetInt("quest.a.index", 2);
  w.prefs().SetInt("quest.a.progress", 3);
  w.prefs().SetInt("quest.b.index", 17);  // the pool has shrunk since this was saved
  w.prefs().SetInt("quest.b.progress", 9);
  w.prefs().SetInt("quest.c.index", 4);
  w.prefs().SetInt("quest.c.progress", 1);
  QuestManager& q = Start({4, 0});  // 4 is in slot C, so one more draw among the free: 0, 1, 3, 5
  EXPECT_EQ(Titles(q), "Answer 10 questions | Win 3 matches | Qualify 4 times");
  EXPECT_EQ(q.questA->progress, 3);
  EXPECT_EQ(q.questB->progress, 0);
  EXPECT_EQ(q.questC->progress, 1);
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, "Stored quest 17 of slot B is not in the pool of 6 quests"));
  EXPECT_EQ(w.prefs().GetInt("quest.b.index"), 0);  // the fresh quest is saved at once
  EXPECT_EQ(w.prefs().GetInt("quest.b.progress"), 0);
}

TEST_F(Quests, AStoredIndexRepeatedInTwoSlotsKeepsTheFirstAndRedrawsTheOther) {
  w.prefs().SetInt("quest.a.index", 3);
  w.prefs().SetInt("quest.b.index", 3);
  w.prefs().SetInt("quest.c.index", 1);
  QuestManager& q = Start({5});
  EXPECT_EQ(Titles(q), "Fly 500 m | Answer 2 dash questions | Answer 5 dash questions");
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, "slot B is already in another slot"));
}

TEST_F(Quests, ClaimingPaysAndCountsAndDrawsAQuestNoSlotHolds) {
  QuestManager& q = Start({0, 4, 2});  // matches, qualify, any
  auto& coins = *quizdown::CurrencyManager::Instance;
  q.IncrementQuestProgress(4, Unit::QUALIFY_ANY);
  ASSERT_TRUE(q.questB->isComplete);
  // 4 is the claimed quest itself, still in its slot during the draw: drawn again among 1, 3, 5.
  w.random().QueueInt(4);
  w.random().QueueInt(2);
  q.ClaimObjectiveRewards(1);
  EXPECT_EQ(coins.coins, 180);
  EXPECT_EQ(w.prefs().GetInt("COINS"), 180);
  EXPECT_EQ(q.QuestsCompleted, 1);
  EXPECT_EQ(q.questB->title, "Answer 2 dash questions");
  EXPECT_EQ(q.questB->progress, 0);
  EXPECT_FALSE(q.questB->isComplete);
  EXPECT_EQ(w.prefs().GetInt("quest.b.index"), 5);
  EXPECT_EQ(w.prefs().GetInt("quest.completedCount"), 1);
  EXPECT_FALSE(q.RewardsAvailable());
}

TEST_F(Quests, MatchStartClearsOnlyIncompleteSingleGameQuests) {
  QuestPoolDefs()[3].isSingleGame = true;
  QuestManager& q = Start({1, 3, 0});  // dash 5 (single), fly 500 (single), matches
  q.IncrementQuestProgress(4, Unit::QUESTIONS_DASH);
  q.IncrementQuestProgress(600, Unit::METERS_WINDUP);
  q.IncrementQuestProgress(2, Unit::MATCHWIN);
  q.ResetSingleGameQuests();
  EXPECT_EQ(q.questA->progress, 0);
  EXPECT_EQ(q.questB->progress, 600);
  EXPECT_TRUE(q.questB->isComplete);
  EXPECT_EQ(q.questC->progress, 2);
  EXPECT_EQ(w.prefs().GetInt("quest.a.progress"), 4);  // reaches the store with the next save
}

TEST_F(Quests, APoolOfThreeStillReplacesAClaimedQuestWithoutHanging) {
  QuestPoolDefs().resize(3);
  QuestManager& q = Start({0, 1, 2});
  q.IncrementQuestProgress(1, Unit::MATCHWIN);
  w.log().Clear();
  q.ClaimObjectiveRewards(0);
  EXPECT_EQ(q.questA->title, "Win 3 matches");  // the only quest outside the other slots
  EXPECT_EQ(q.questA->progress, 0);
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
  q.ClaimObjectiveRewards(1);
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);  // warned once
  EXPECT_EQ(std::set<std::string>({q.questA->title, q.questB->title, q.questC->title}).size(), 3u);
}

TEST_F(Quests, APoolOfOneSharesItsQuestAndCountsItOnce) {
  QuestPoolDefs().resize(1);
  QuestManager& q = Start();
  ASSERT_TRUE(q.questA && q.questB && q.questC);
  q.IncrementQuestProgress(2, Unit::MATCHWIN);
  EXPECT_EQ(q.questA->progress, 2);
  EXPECT_FALSE(q.questA->isComplete);
}

TEST_F(Quests, AnEmptyPoolLeavesTheSlotsEmptyAndEveryCallSafe) {
  QuestPoolDefs().clear();
  QuestManager& q = Start();
  EXPECT_FALSE(q.questA);
  q.IncrementQuestProgress(1, Unit::MATCHWIN);
  q.ResetSingleGameQuests();
  q.ClaimObjectiveRewards(0);
  EXPECT_FALSE(q.RewardsAvailable());
  EXPECT_FALSE(w.prefs().HasKey("quest.a.index"));  // nothing to store, nothing stored
  w.Restart();
  EXPECT_FALSE(Start().questA);
}

// Counts at the top of a whole number stay there, and no amount counts a quest backwards.
TEST_F(Quests, CountsStopAtTheTopAndNeverRunBackwards) {
  w.prefs().SetInt("quest.a.index", 3);
  w.prefs().SetInt("quest.a.progress", INT_MAX - 1);
  w.prefs().SetInt("quest.b.index", 2);
  w.prefs().SetInt("quest.b.progress", 4);
  w.prefs().SetInt("quest.c.index", 1);
  w.prefs().SetInt("quest.completedCount", INT_MAX);
  QuestManager& q = Start({5});
  q.IncrementQuestProgress(INT_MAX, Unit::METERS_WINDUP);
  q.IncrementQuestProgress(-7, Unit::QUESTIONS_ANY);
  EXPECT_EQ(q.questA->progress, INT_MAX);
  q.ClaimObjectiveRewards(0);
  EXPECT_EQ(w.prefs().GetInt("quest.b.progress"), 4);
  EXPECT_EQ(w.prefs().GetInt("quest.completedCount"), INT_MAX);
  EXPECT_EQ(q.QuestsCompleted, INT_MAX);
}

TEST_F(Quests, ContentWithoutQuestsLeavesTheStoredSlotsAsTheyWere) {
  w.prefs().SetInt("quest.a.index", 2);
  w.prefs().SetInt("quest.a.progress", 4);
  QuestPoolDefs().clear();
  QuestManager& q = Start();
  q.IncrementQuestProgress(1, Unit::MATCHWIN);
  EXPECT_EQ(w.prefs().GetInt("quest.a.index"), 2);
  EXPECT_EQ(w.prefs().GetInt("quest.a.progress"), 4);
}

TEST_F(Quests, ALaterTrackerDestroysItselfAndTheFirstKeepsCounting) {
  QuestManager& q = Start({0, 1, 2});
  q.IncrementQuestProgress(1, Unit::MATCHWIN);
  ASSERT_TRUE(w.LoadScene("Level"));
  w.Step();
  EXPECT_EQ(QuestManager::Instance.Get(), &q);
  EXPECT_EQ(w->FindObjectsOfType<QuestManager>().size(), 1u);
  EXPECT_EQ(q.questA->progress, 1);
}

// What the game cannot complete is never drawn, and a stored slot holding it is given a new quest; an
// unusable entry keeps its place in the pool, so the positions stored for the others still hold.
TEST_F(Quests, OnlyQuestsTheGameCanCompleteAreDrawnAndStaleSlotsAreFreed) {
  QuestPoolDefs()[0].unit = Unit::QUALIFY_TRAPDOOR;  // no such round in this game
  w.prefs().SetInt("quest.a.index", 0);
  w.prefs().SetInt("quest.b.index", 3);  // the unusable entry below
  w.prefs().SetInt("quest.c.index", 5);
  w.prefs().SetInt("quest.c.progress", 1);
  ASSERT_TRUE(w.LoadScene("Level"));
  QuestManager* q = w->FindObjectOfType<QuestManager>();
  q->allQuests[3]->usable = false;
  q->canBeDrawn = [](const Quest& quest) { return quest.unit != Unit::QUALIFY_TRAPDOOR; };
  w.Step();
  ASSERT_EQ(QuestManager::Instance.Get(), q);
  // Slot C kept its quest by position; A and B were drawn anew among those that can be completed.
  EXPECT_EQ(q->questC->title, "Answer 2 dash questions");
  EXPECT_EQ(q->questC->progress, 1);
  for (const auto& slot : {q->questA, q->questB}) {
    EXPECT_NE(slot->unit, Unit::QUALIFY_TRAPDOOR);
    EXPECT_TRUE(slot->usable);
  }
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Info, "cannot be completed in this game"));
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, "is a faulty entry of the quest file"));
  // However often a slot is claimed, what cannot be completed never comes up.
  std::set<std::string> drawn;
  for (int i = 0; i < 60; ++i) {
    q->ClaimObjectiveRewards(i % 3);
    drawn.insert((i % 3 == 0 ? q->questA : i % 3 == 1 ? q->questB : q->questC)->title);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Answer 5 dash questions", "Answer 10 questions", "Qualify 4 times",
                                          "Answer 2 dash questions"}));
}

}  // namespace
