// The end panel of the authored level scenes, reached as a player reaches it: from the menu, through the
// sequencer, with the bot playing the round and the test's finger on the panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/end_game_panel.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/level_manager.h"
#include "menu/menu_manager.h"
#include "platform/game_object.h"
#include "platform/services/leaderboard.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "scenes/menu_scene.h"
#include "scenes/rapid_fire_scenes.h"
#include "scenes/scene_catalog.h"
#include "scenes/trapdoor_scenes.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "state/dip.h"
#include "support/process_reset.h"
#include "support/test_world.h"

namespace {

using platform::LogLevel;
using quizdown::DIP;
using quizdown::GameManager;
using quizdown::GameUi;
using quizdown::LevelManager;
using testing_support::ResetProcess;

class EndPanelScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcess();
    quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppOptIn, 0);
    w.prefs().SetString("PlayerCountry", "FR");
    w.prefs().SetString("PlayerName", "Ana");
  }
  void TearDown() override { ResetProcess(); }

  // From the menu to round `round` of a match (0 for the first, -1 for the final), with the bot playing it
  // at `skill`.
  void PlayMatchUpTo(int round, double skill) {
    ASSERT_TRUE(w.LoadScene(scenes::kMenuScene));
    w.Step();
    runner = std::make_unique<quizdown::SimRunner>(w.world(), quizdown::BotOptions{skill, false});
    LevelManager& sequencer = *LevelManager::Instance;
    if (round < 0) round = sequencer.roundsPerMatch - 1;
    sequencer.StartMatch();
    w.Step();
    while (LevelManager::CurrentRoundIndex < round) {
      LevelManager::CurrentRoundIndex = round - 1;  // the rounds before it are taken as played and survived
      sequencer.OnFinishedRound(true);
      w.Step();
    }
  }
  // Steps until the round is settled, then takes the bot's hand off it.
  void PlayUntilTheEndPanelOrDefeat() {
    ASSERT_TRUE(w.StepUntil([] { return GameManager::Instance && GameManager::Instance->isPaused; }, 60 * 240));
    runner->bot().gameObject().SetActive(false);
  }
  // The same, and on until the end panel is up.
  void PlayUntilTheEndPanel() {
    PlayUntilTheEndPanelOrDefeat();
    ASSERT_TRUE(w.StepUntil([] { return GameUi::Instance->endGamePanel->activeInHierarchy(); }, 60 * 10));
  }
  void Tap(platform::GameObject& element) {
    const auto corners = element.GetComponent<platform::UiRect>()->CanvasCorners();
    w.Tap(platform::CanvasToScreen(w.world(), (corners[0] + corners[2]) * 0.5f));
  }
  platform::GameObject& PanelButton(const std::string& name) {
    platform::GameObject* found = GameUi::Instance->endGamePanel->Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  testing_support::TestWorld w{scenes::RegisterAll};
  std::unique_ptr<quizdown::SimRunner> runner;
};

// After a won final there is nothing left to give up: MENU ends the match as won, as NEXT does, and two
// presses in one frame (both buttons are up together) count it once.
TEST_F(EndPanelScene, AWonFinalIsWonOnceWhicheverButtonEndsIt) {
  const std::vector<std::pair<const char*, std::function<void()>>> presses = {
      {"MENU", [this] { Tap(PanelButton("Menu Button")); }},
      {"NEXT", [this] { Tap(PanelButton("Next Button")); }},
      {"both in one frame",
       [] {
         GameUi::Instance->EndPanelMenuPressed();
         GameUi::Instance->EndPanelNextPressed();
       }},
  };
  for (const auto& [name, press] : presses) {
    SCOPED_TRACE(name);
    ResetProcess();
    w.prefs().DeleteKey("LevelManager.TotalMatchVictories");
    w.prefs().DeleteKey("LevelManager.MatchesPlayed");
    w.Restart();
    w.log().Clear();
    PlayMatchUpTo(-1, 1.0);
    ASSERT_TRUE(LevelManager::IsFinalRound);
    PlayUntilTheEndPanel();
    ASSERT_TRUE(GameManager::Instance->playerHasQualifiedThisRound);

    w.StepSeconds(quizdown::EndGamePanel::showNextButtonDelay + quizdown::EndGamePanel::animDur + 0.2);
    press();
    ASSERT_TRUE(w.StepUntil([] { return static_cast<bool>(quizdown::MenuManager::Instance); }, 10));
    w.Step(3);

    EXPECT_FALSE(LevelManager::IsPlayingMatch);
    EXPECT_EQ(DIP::Stats::totalMatchVictories, 1);
    EXPECT_EQ(w.prefs().GetInt("LevelManager.TotalMatchVictories"), 1);
    EXPECT_EQ(w.prefs().GetInt("LevelManager.MatchesPlayed"), 1);
    const std::string id = quizdown::MenuManager::Instance->leaderboardId;
    EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Reporting score 1 to leaderboard: " + id));
    const auto entries = w->leaderboard().Entries(id);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].score, 1);
  }
}

// Beaten, the player gets one panel, the lose content, with one way out; the end panel with its NEXT never
// comes up beneath it.
TEST_F(EndPanelScene, AnEliminatedPlayerGetsOnePanelWithOneWayBackToTheMenu) {
  PlayMatchUpTo(0, 0.0);
  PlayUntilTheEndPanelOrDefeat();
  ASSERT_FALSE(GameManager::Instance->playerHasQualifiedThisRound);
  w.StepSeconds(8);
  GameUi& ui = *GameUi::Instance;
  EXPECT_FALSE(ui.endGamePanel->activeInHierarchy());
  EXPECT_EQ(ui.cgLose->alpha, 1);
  EXPECT_FALSE(GameManager::Instance->goReadyTexts->activeInHierarchy());  // where the way back stands
  std::vector<std::string> reachable;
  w->ForEachObjectOfType<platform::Button>([&](platform::Button* button) {
    if (button->IsInteractable() && button->transform().localScale().x > 0.5f) reachable.push_back(button->gameObject().name());
  });
  EXPECT_EQ(reachable, std::vector<std::string>{"Lose Menu Button"});
  Tap(*w->FindObject("Lose Menu Button"));
  ASSERT_TRUE(w.StepUntil([] { return static_cast<bool>(quizdown::MenuManager::Instance); }, 10));
  EXPECT_FALSE(LevelManager::IsPlayingMatch);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.MatchesPlayed"), 1);
}

// A won round's panel offers the way on and the way out together, never the way out alone.
TEST_F(EndPanelScene, AWonRoundsButtonsComeUpTogether) {
  PlayMatchUpTo(0, 1.0);
  PlayUntilTheEndPanel();
  ASSERT_TRUE(GameManager::Instance->playerHasQualifiedThisRound);
  quizdown::EndGamePanel& panel = *GameUi::Instance->endPanel;
  ASSERT_TRUE(panel.bNext && panel.bMenu);
  const double shownAt = w->time().unscaledTime;
  while (panel.bNext->localScale() != platform::Vec3(1)) {
    ASSERT_LT(w->time().unscaledTime - shownAt, 5.0);
    EXPECT_EQ(panel.bMenu->localScale(), panel.bNext->localScale());
    w.Step();
  }
  EXPECT_EQ(panel.bMenu->localScale(), platform::Vec3(1));
  Tap(PanelButton("Next Button"));
  ASSERT_TRUE(w.StepUntil([] { return GameManager::Instance && !GameManager::Instance->isPaused; }, 10));
  EXPECT_EQ(LevelManager::CurrentRoundIndex, 1);
}

// A round opened on its own plays as a round of a match: it counts players as one does (the final's four),
// and its end panel goes on, to the second round or, after the final, to the menu with the match won.
TEST_F(EndPanelScene, ARoundOpenedOnItsOwnCountsPlayersAndGoesOn) {
  struct Case {
    const char* scene;
    const char* caption;
  };
  for (const Case& c : {Case{scenes::kTrapDoor10Scene, "ROUND 1"}, Case{scenes::kRapidFireStudioScene, "FINAL ROUND"}}) {
    SCOPED_TRACE(c.scene);
    ResetProcess();
    w.Restart();
    runner = std::make_unique<quizdown::SimRunner>(w.world(), quizdown::BotOptions{1.0, false});
    ASSERT_TRUE(w.LoadScene(c.scene));
    w.Step();
    EXPECT_EQ(GameUi::Instance->tRoundIndex->text, c.caption);
    const bool final = LevelManager::IsFinalRound;
    EXPECT_EQ(LevelManager::PlayersLeft, final ? 4 : LevelManager::openedRoundPlayers);
    PlayUntilTheEndPanel();
    ASSERT_TRUE(GameManager::Instance->playerHasQualifiedThisRound);
    w.StepSeconds(quizdown::EndGamePanel::showNextButtonDelay + quizdown::EndGamePanel::animDur + 0.2);
    if (final) {
      EXPECT_TRUE(GameUi::Instance->congratsText->activeSelf());
    } else {
      const int left = LevelManager::PlayersLeft;
      EXPECT_GE(left, LevelManager::openedRoundPlayers - LevelManager::knockOutPlayersMax + 1);
      EXPECT_LE(left, LevelManager::openedRoundPlayers - LevelManager::knockOutPlayersMin);
      EXPECT_EQ(GameUi::Instance->tPlayersLeft->text, GameUi::PlayersLeftText(left));
    }
    Tap(PanelButton("Next Button"));
    w.Step();
    if (final) {
      ASSERT_TRUE(w.StepUntil([] { return static_cast<bool>(quizdown::MenuManager::Instance); }, 10));
      EXPECT_EQ(DIP::Stats::totalMatchVictories, 1);
    } else {
      ASSERT_TRUE(w.StepUntil([] { return GameManager::Instance && !GameManager::Instance->isPaused; }, 10));
      EXPECT_NE(w->sceneName(), c.scene);
      EXPECT_EQ(GameUi::Instance->tRoundIndex->text, "ROUND 2");
      EXPECT_TRUE(LevelManager::IsPlayingMatch);
    }
  }
}

}  // namespace
