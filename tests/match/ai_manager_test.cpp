/*
 * Checks how opponent names are handed out: a name is given once in a round, a taken one is drawn
 * again, and a numbered one is made when the list runs dry. Tests put a provider into a world, run
 * a frame, and ask it for names, at times with queued random numbers that fix which position is
 * drawn. StartRound frees the names again. The provider is also reached through a static instance,
 * so the tests cover what happens to a second one and reset the process where real scenes are
 * used.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "match/ai_manager.h"
#include "platform/game_object.h"
#include "questions/answer_fold.h"
#include "scenes/dash_scenes.h"
#include "scenes/scene_catalog.h"
#include "state/dip.h"
#include "support/process_reset.h"
#include "support/test_world.h"

using platform::LogLevel;
using platform::World;
using quizdown::AiManager;
using testing_support::TestWorld;

namespace {

// The names are filled in after the component is added and before the caller runs a frame. The
// world owns the provider, so the reference is good only while that world lasts.
AiManager& AddProvider(World& world, std::vector<std::string> names) {
  auto& provider = world.CreateObject("AI Manager").AddComponent<AiManager>();
  provider.allUsernames = std::move(names);
  return provider;
}

// The scene's builder adds a provider on each load, so the second load makes a rival for the
// first. The frame after it lets the rival go, and one is left.
TEST(OpponentNames, FirstProviderSurvivesLoadsAndALaterOneDestroysItself) {
  TestWorld w([](World& world) { world.registry().AddScene("Menu", [](World& s) { AddProvider(s, {"Ann"}); }); });
  ASSERT_TRUE(w.LoadScene("Menu"));
  AiManager* first = AiManager::Instance.Get();
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();
  EXPECT_EQ(AiManager::Instance.Get(), first);
  EXPECT_EQ(w->FindObjectsOfType<AiManager>().size(), 1u);
}

TEST(OpponentNames, RedrawsTakenNamesAndKeepsTheDrawnOnesOtherwise) {
  TestWorld w;
  AiManager& provider = AddProvider(w.world(), {"Ann", "Bo", "Cy", "Di"});
  w.Step();
  // Queued numbers stand in for random draws, as positions in the list: 2 picks Cy.
  w.random().QueueInt(2);
  EXPECT_EQ(provider.GetRandomUsername(), "Cy");
  // Cy again: a second draw goes among the names still free (Ann, Bo, Di).
  w.random().QueueInt(2);
  w.random().QueueInt(1);
  EXPECT_EQ(provider.GetRandomUsername(), "Bo");
  EXPECT_EQ(provider.usernamesThisRound, (std::vector<std::string>{"Cy", "Bo"}));
}

TEST(OpponentNames, NoTwoOpponentsShareANameInARoundAndNamesComeBackNextRound) {
  TestWorld w;
  AiManager& provider = AddProvider(w.world(), {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"});
  w.Step();
  std::set<std::string> round;
  // Six draws from six names must use each one once. The draw after StartRound is looked up in the
  // same set, so a numbered name such as "Ann2" would fail there.
  for (int i = 0; i < 6; ++i) round.insert(provider.GetRandomUsername());
  EXPECT_EQ(round.size(), 6u);
  provider.StartRound();
  EXPECT_TRUE(provider.usernamesThisRound.empty());
  EXPECT_EQ(round.count(provider.GetRandomUsername()), 1u);
}

TEST(OpponentNames, ANameListedTwiceIsHandedOutOncePerRound) {
  TestWorld w;
  AiManager& provider = AddProvider(w.world(), {"Ann", "Ann", "Bo"});
  w.Step();
  w.random().QueueInt(0);
  EXPECT_EQ(provider.GetRandomUsername(), "Ann");
  w.random().QueueInt(1);  // the second "Ann": taken by its text
  w.random().QueueInt(0);  // the only free position is Bo
  EXPECT_EQ(provider.GetRandomUsername(), "Bo");
}

// Two names serve six draws: Ann and Bo once each, then four numbered ones, all different.
TEST(OpponentNames, RunningOutOfNamesNumbersThemInsteadOfHanging) {
  TestWorld w;
  AiManager& provider = AddProvider(w.world(), {"Ann", "Bo"});
  w.Step();
  std::set<std::string> names;
  for (int i = 0; i < 6; ++i) names.insert(provider.GetRandomUsername());
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(names.count("Ann") + names.count("Bo"), 2u);
  EXPECT_TRUE(names.count("Ann2") + names.count("Bo2") >= 1u);
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);  // once per round, not per name

  platform::Log::EndRound("the first round");  // the log's round ends with its scene
  provider.StartRound();
  // The new round uses up Ann and Bo again, and the third draw runs out, which brings the second
  // warning.
  provider.GetRandomUsername();
  provider.GetRandomUsername();
  provider.GetRandomUsername();
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 2);
}

TEST(OpponentNames, NoNamesAuthoredGivesAnEmptyName) {
  TestWorld w;
  AiManager& provider = AddProvider(w.world(), {});
  w.Step();
  EXPECT_EQ(provider.GetRandomUsername(), "");
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, "no opponent names"));
}

// The player's name, however written, is never an opponent's: with the shipped names, a player named as one
// of them in capitals never meets that name, however many opponents are drawn; an accent is no difference.
TEST(OpponentNames, NoOpponentBearsThePlayersNameInAnyCaseOrAccent) {
  // Draws as many names as the list holds. One of them matches the player and is barred, so the
  // last draw goes past the free names and the numbered ones are checked too. Both sides are
  // folded, so case and accents cannot hide a match.
  auto drawAll = [](AiManager& provider, const std::string& player) {
    quizdown::DIP::Player::playerName = player;
    provider.StartRound();
    const size_t draws = provider.allUsernames.size();
    for (size_t i = 0; i < draws; ++i)
      EXPECT_NE(quizdown::FoldTypedAnswer(provider.GetRandomUsername()), quizdown::FoldTypedAnswer(player)) << player;
  };
  testing_support::ResetProcess();
  {
    TestWorld w(scenes::RegisterAll);
    ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
    w.Step();
    AiManager& shipped = *AiManager::Instance;
    // Guards the fixed index 3 below, besides showing that the scene brings a real list.
    ASSERT_GE(shipped.allUsernames.size(), 20u);
    std::string shouted = shipped.allUsernames[3];
    // toupper is undefined for negative values, which a plain char may hold for bytes beyond
    // ASCII, so each goes through unsigned char.
    for (char& ch : shouted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    drawAll(shipped, shouted);
  }
  {
    TestWorld w;
    AiManager& provider = AddProvider(w.world(), {"Zoé", "Bo", "Cy"});
    w.Step();
    drawAll(provider, "ZOE");
  }
  // Player state and the provider instance are static, so they are reset here as well as at the
  // start, to leave nothing for the next test.
  testing_support::ResetProcess();
}

}  // namespace
