/*
 * Drives the quests panel through a real tracker in a world that moves only when the test steps
 * it. Scripted random draws decide which quests land in slots A, B and C; progress then goes in
 * through the tracker, and the results are read from the panel's texts, bars and buttons. Both
 * pointers are taken after the Menu scene's first frame. The panel goes away with that scene while
 * the tracker lives on, which the last test depends on.
 */
#include <gtest/gtest.h>

#include "progression/progression_scene.h"
#include "support/test_world.h"

using platform::Color;
using quizdown::QuestManager;
using quizdown::QuestsPanel;
using testing_support::QuestPoolDefs;
using testing_support::TestWorld;
using Unit = quizdown::Quest::Unit;

namespace {

class QuestsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order counts, because the queued draws pick quests by their index here.
    QuestPoolDefs() = {
        {"Win 3 matches", Unit::MATCHWIN, 3, 1500},
        {"Fly 5 m", Unit::METERS_WINDUP, 5, 20},
        {"Answer 10 questions", Unit::QUESTIONS_ANY, 10, 100},
        {"Qualify 4 times", Unit::QUALIFY_ANY, 4, 80},
    };
    // Draws 0, 1 and 2 fill slots A, B and C in turn, leaving index 3, "Qualify 4 times", without
    // a slot. They must be queued before the scene loads and the tracker draws.
    for (int d : {0, 1, 2}) w.random().QueueInt(d);
    EXPECT_TRUE(w.LoadScene("Menu"));
    w.Step();
    panel = QuestsPanel::Instance.Get();
    tracker = QuestManager::Instance.Get();
  }
  TestWorld w{testing_support::RegisterProgressionScenes};
  QuestsPanel* panel = nullptr;
  QuestManager* tracker = nullptr;
};

TEST_F(QuestsPanelTest, RefreshesAllCellsAgainAShortWhileAfterItsFirstFrame) {
  ASSERT_TRUE(panel && tracker);
  // The tracker's first save has filled the cells already; the panel's own refresh follows 0.3 s later.
  panel->tTitleA->text = "";
  // Stops short of the 0.3 s refresh, so the blanked title has to survive; the next 0.1 s carries
  // the clock past it.
  w.StepSeconds(0.25);
  EXPECT_EQ(panel->tTitleA->text, "");
  w.StepSeconds(0.1);
  EXPECT_EQ(panel->tTitleA->text, "Win 3 matches");
  EXPECT_EQ(panel->tCoinsA->text, "1,500");
  EXPECT_EQ(panel->tProgressA->text, "0 / 3");
  EXPECT_EQ(panel->tTitleC->text, "Answer 10 questions");
}

TEST_F(QuestsPanelTest, CellsFollowEverySaveInProgressAndComplete) {
  tracker->IncrementQuestProgress(1, Unit::MATCHWIN);
  tracker->IncrementQuestProgress(7, Unit::METERS_WINDUP);  // past the quota
  // No frame is stepped after the two calls, so the cells must have been rewritten inside them.
  EXPECT_EQ(panel->tProgressA->text, "1 / 3");
  EXPECT_FLOAT_EQ(panel->iProgressA->fillAmount, 1.0f / 3.0f);
  EXPECT_EQ(panel->iProgressA->color, Color::Rgb(0xff0000));
  EXPECT_FALSE(panel->bClaimA->interactable);
  EXPECT_FALSE(panel->animatorA->GetBool("isClaimable"));

  EXPECT_EQ(panel->tProgressB->text, "COMPLETE!");
  EXPECT_FLOAT_EQ(panel->iProgressB->fillAmount, 1.0f);
  EXPECT_EQ(panel->iProgressB->color, Color::Rgb(0x00ff00));
  EXPECT_TRUE(panel->bClaimB->interactable);
  EXPECT_TRUE(panel->animatorB->GetBool("isClaimable"));
}

TEST_F(QuestsPanelTest, ClaimButtonPaysPlaysAndShowsTheNewQuestAtOnce) {
  // Exactly 5 of 5 completes the quest in B and so enables its claim button.
  tracker->IncrementQuestProgress(5, Unit::METERS_WINDUP);
  // Drops whatever was played earlier, so the count of one below belongs to the click.
  w.haptics().ClearPlayed();
  w.random().QueueInt(3);  // the one quest in no slot
  panel->QuestsPressed();  // a hidden panel takes no clicks
  panel->bClaimB->Click();
  ASSERT_EQ(w.haptics().played().size(), 1u);
  EXPECT_EQ(w.haptics().played()[0].kind, platform::HapticKind::Success);
  EXPECT_TRUE(panel->psClaimB->IsPlaying());
  EXPECT_FALSE(panel->psClaimA->IsPlaying());
  EXPECT_EQ(panel->tTitleB->text, "Qualify 4 times");
  EXPECT_EQ(panel->tProgressB->text, "0 / 4");
  EXPECT_FALSE(panel->bClaimB->interactable);
  // The quest in B pays 20, so 120 means the balance stood at 100 before the claim.
  EXPECT_EQ(quizdown::CurrencyManager::Instance->coins, 120);
  EXPECT_EQ(quizdown::CurrencyManager::Instance->coinsTexts[0]->text, "120");
}

TEST_F(QuestsPanelTest, ShowAndBackSwapThePanelAndTheMenu) {
  auto* own = panel->gameObject().GetComponent<platform::VisibilityGroup>();
  panel->QuestsPressed();
  EXPECT_EQ(own->alpha, 1);
  EXPECT_TRUE(own->interactable && own->blocksInput);
  EXPECT_EQ(panel->cgMenu->alpha, 0);
  EXPECT_FALSE(panel->cgMenu->interactable || panel->cgMenu->blocksInput);
  panel->BackPressed();
  EXPECT_EQ(own->alpha, 0);
  EXPECT_FALSE(own->interactable || own->blocksInput);
  EXPECT_EQ(panel->cgMenu->alpha, 1);
  EXPECT_TRUE(panel->cgMenu->interactable && panel->cgMenu->blocksInput);
}

TEST_F(QuestsPanelTest, TheTrackerStopsRefreshingAPanelWhoseSceneIsGone) {
  ASSERT_TRUE(w.LoadScene("Level"));
  w.Step();
  // Goes through Instance because the fixture's panel pointer no longer refers to a live object
  // after the load.
  EXPECT_FALSE(QuestsPanel::Instance);
  tracker->IncrementQuestProgress(1, Unit::MATCHWIN);  // would touch the dead panel's texts otherwise
  EXPECT_EQ(tracker->questA->progress, 1);
}

}  // namespace
