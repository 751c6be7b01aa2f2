/*
 * Opens the menu page that explains how the opponents play and checks its wording, first against
 * the tables as they stand, then after a test edits them. Both tests read the page through
 * OpenPage, which returns the body text by value, so the text from before an edit can still be
 * compared with the text after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/opponent_play.h"
#include "menu/menu_scene_fixture.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"

using quizdown::LevelType;
using quizdown::OpponentPlayOf;

namespace {

class HowItWorks : public menu_test::MenuScene {
 protected:
  void OpenMenu() {
    MenuScene::OpenMenu();
    Ui("Country Selector").SetActive(false);  // a first start shows it over everything
  }
  // Goes in by the same taps a player makes. The step gives the page a frame to show, and its
  // group must be more than half opaque before the text counts.
  std::string OpenPage() {
    TapOn("Main Menu/Settings");
    TapOn("Settings Panel/Card/How It Works");
    w.Step();
    EXPECT_GT(UiComponent<platform::VisibilityGroup>("How It Works").alpha, 0.5f);
    return UiComponent<platform::Text>("How It Works/Card/Body").text;
  }
  void ClosePage() {
    TapOn("How It Works/Card/Close");
    w.Step();
  }
};

TEST_F(HowItWorks, SaysPlainlyThatTheOpponentsAreComputerPlayersAndHowTheyPlay) {
  OpenMenu();
  const std::string page = OpenPage();
  EXPECT_NE(page.find("EVERY OPPONENT IS A COMPUTER PLAYER."), std::string::npos) << page;
  for (const char* line : {"DASH: 42% / 28% / 12%\nTHINKING 0.5 TO 4.0 S BEFORE EACH DOOR",
                           "TRAP DOOR: RIGHT DOOR 1 TIME IN 3, ANY QUESTION\nTHINKING 1.0 TO 6.5 S",
                           "GAP JUMP: 32% / 20% / 6%", "WIND-UP: 38% / 28% / 14%", "RAPID FIRE: 50% / 28% / 12%",
                           "A MATCH STARTS WITH 826 TO 1,031, EACH ROUND TAKES 186 TO 211 AWAY, AND THE FINAL HAS 4"})
    EXPECT_NE(page.find(line), std::string::npos) << line << "\n--- page:\n" << page;
}

// The page reads the tables the opponents play by: change one and the page follows, with nothing typed in.
TEST_F(HowItWorks, FollowsTheOpponentsTables) {
  // References, so the edits below land in the shared tables themselves; the copies keep the
  // values to put back.
  quizdown::OpponentPlay& dash = OpponentPlayOf(LevelType::DASH);
  quizdown::OpponentPlay& trapDoor = OpponentPlayOf(LevelType::TRAPDOOR);
  const quizdown::OpponentPlay dashBefore = dash, trapDoorBefore = trapDoor;
  OpenMenu();
  const std::string before = OpenPage();
  ClosePage();
  dash.rightChanceByDifficulty = {77, 55, 33};
  dash.maxThinkSeconds = 9.4f;
  trapDoor.rightOneIn = 4;
  const std::string after = OpenPage();
  // Restored before the checks, so a failed expectation cannot leave altered tables to later
  // tests.
  dash = dashBefore;
  trapDoor = trapDoorBefore;
  // Shows that the 77% found afterwards came from the edit.
  EXPECT_EQ(before.find("77%"), std::string::npos);
  EXPECT_NE(after.find("DASH: 77% / 55% / 33%\nTHINKING 0.5 TO 9.4 S"), std::string::npos) << after;
  EXPECT_NE(after.find("1 TIME IN 4"), std::string::npos) << after;
}

}  // namespace
