/*
 * Runs the menu manager without the authored scene to exercise too few outfits, a refused sign-in,
 * a blank leaderboard id and a missing match sequencer. The fixture installs a recording
 * leaderboard before any menu exists, and Build fills the menu's fields before the first step, in
 * which the outfits are drawn and the score would be posted. Victory count and country are static,
 * so SetUp clears both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/dip.h"
#include "menu/country_manager.h"
#include "menu/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/services/leaderboard.h"
#include "support/test_world.h"

using platform::LogLevel;
using quizdown::DIP;
using quizdown::MenuManager;
using testing_support::TestWorld;

namespace {

// A social service that records what the menu asks of it and answers as told.
class ScriptedLeaderboard : public platform::LocalLeaderboard {
 public:
  // Read at each SignIn call, so it must be set before the step in which the menu signs in.
  bool signInWorks = true;
  int reports = 0;
  // A refusal answers at once through the callback, if there is one, and does not reach the base
  // class.
  void SignIn(std::function<void(bool)> done) override {
    if (signInWorks)
      LocalLeaderboard::SignIn(std::move(done));
    else if (done)
      done(false);
  }
  void ReportScore(std::int64_t score, const std::string& id, std::function<void(bool)> done) override {
    // Counts requests, not successes: it goes up before the base class answers.
    ++reports;
    LocalLeaderboard::ReportScore(score, id, std::move(done));
  }
};

// A menu with only its characters and outfits.
class MenuAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    quizdown::CountryManager::myCountry.reset();
    DIP::Stats::totalMatchVictories = 0;
    auto board = std::make_unique<ScriptedLeaderboard>();
    // Ownership moves to the services on the next line, so this pointer is good only while they
    // keep this board.
    leaderboard = board.get();
    w->services().leaderboard = std::move(board);
  }

  MenuManager& Build(std::vector<platform::MaterialRef> materials) {
    auto& menu = w->CreateObject("Menu").AddComponent<MenuManager>();
    // Anything that runs inside AddComponent still sees these fields empty; they are in place from
    // the first frame on.
    menu.smr0 = &w->CreateObject("Left").AddComponent<platform::CharacterVisual>();
    menu.smr1 = &w->CreateObject("Right").AddComponent<platform::CharacterVisual>();
    menu.randomPlayerMaterials = std::move(materials);
    return menu;
  }

  TestWorld w;
  ScriptedLeaderboard* leaderboard = nullptr;
};

TEST_F(MenuAlone, FewerThanTwoOutfitsNeitherHangNorLeaveTheCharactersBare) {
  const auto only = platform::MakeMaterial(platform::Color::Rgb(0x3D8BFF));
  MenuManager& one = Build({only});
  w.Step();  // would never return if it drew for a second, different outfit
  EXPECT_EQ(one.smr0->material, only);
  EXPECT_EQ(one.smr1->material, only);
  EXPECT_TRUE(w.log().Contains(LogLevel::Warning,
                               "MenuManager needs at least two outfit materials; the characters may look alike."));

  w.Restart();
  w->services().leaderboard = std::make_unique<ScriptedLeaderboard>();
  MenuManager& none = Build({});
  w.Step();
  EXPECT_FALSE(none.smr0->material);
  EXPECT_FALSE(none.smr1->material);
}

TEST_F(MenuAlone, TwoOutfitsAreAlwaysSplitBetweenTheCharacters) {
  const auto a = platform::MakeMaterial(platform::Color::Rgb(0xFF8A3D));
  const auto b = platform::MakeMaterial(platform::Color::Rgb(0x3D8BFF));
  // Queueing waits until the menu exists, or the digits of the name would use up the values meant
  // for the outfits.
  MenuManager& menu = Build({a, b});  // the name is drawn at creation, the outfits on the first frame
  // The second draw repeats the first twice before it comes up different.
  w.random().QueueInt(1);
  w.random().QueueInt(1);
  w.random().QueueInt(1);
  // The values are indexes into a, b: the left character takes 1, which is b; the right one draws
  // 1 and 1 again, then 0, which is a.
  w.random().QueueInt(0);
  w.Step();
  EXPECT_EQ(menu.smr0->material, b);
  EXPECT_EQ(menu.smr1->material, a);
  // An empty queue shows that all four draws were used, the two rejected ones included.
  EXPECT_EQ(w.random().pendingInts(), 0u);
}

TEST_F(MenuAlone, AFailedSignInPostsNothing) {
  leaderboard->signInWorks = false;
  DIP::Stats::totalMatchVictories = 4;
  Build({});
  w.Step();
  EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "Social authentication failed!"));
  EXPECT_FALSE(w.log().ContainsSubstring(LogLevel::Info, "Reporting score"));
  EXPECT_EQ(leaderboard->reports, 0);
}

TEST_F(MenuAlone, AnEmptyLeaderboardIdPostsNothing) {
  DIP::Stats::totalMatchVictories = 4;
  MenuManager& menu = Build({});
  // Sign-in still succeeds here, so the blank id alone holds the post back.
  menu.leaderboardId.clear();
  w.Step();
  EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Social authentication successful."));
  EXPECT_FALSE(w.log().ContainsSubstring(LogLevel::Info, "Reporting score"));
  EXPECT_EQ(leaderboard->reports, 0);
}

TEST_F(MenuAlone, AMatchNeedsASequencerToStart) {
  // With a country chosen, the missing sequencer is what is left to stop the match.
  quizdown::CountryManager::myCountry = quizdown::Country{"FR", "flags/fr.png", "France", ""};
  MenuManager& menu = Build({});
  w.Step();
  menu.StartGame();
  EXPECT_TRUE(w.log().Contains(LogLevel::Error, "MenuManager cannot start a match: no LevelManager is running."));
  EXPECT_FALSE(w->sceneLoadPending());
  quizdown::CountryManager::myCountry.reset();
}

TEST(RandomPlayerName, IsPlayerAndFiveDrawnDigits) {
  platform::ScriptedRandom random;
  // One draw makes one digit and a leading zero is kept, so these five give 09417.
  for (int digit : {0, 9, 4, 1, 7}) random.QueueInt(digit);
  EXPECT_EQ(MenuManager::RandomPlayerName(random), "Player09417");
}

}  // namespace
