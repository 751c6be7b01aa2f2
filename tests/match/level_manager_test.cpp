#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "match/level_manager.h"
#include "match_scenes.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "support/test_world.h"

using platform::LogLevel;
using quizdown::LevelManager;
using testing_support::TestWorld;
using namespace match_test;

namespace {

const std::vector<std::string> kLevels = {"Fixed 1", "Fixed 2", "Fixed 3", "Fixed Final", "Dash A",
                                          "Dash B",  "Dash C",  "Dash D",  "Final X",     "Final Y"};

class MatchSequencer : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMatchState();
    Sequencer().fixed = {"Fixed 1", "Fixed 2", "Fixed 3", "Fixed Final"};
    Sequencer().nonFinal = {"Dash A", "Dash B", "Dash C", "Dash D"};
    Sequencer().final = {"Final X", "Final Y"};
    LevelScript final;
    final.type = LevelType::RAPIDFIRE;
    final.player = {0, 5, 0};
    final.ais = {{0, 1, 0}, {0, 2, 0}};
    for (const char* name : {"Fixed Final", "Final X", "Final Y"}) Scripts()[name] = final;
    QuestPool() = {{"Win a match", quizdown::Quest::Unit::MATCHWIN},
                   {"Qualify", quizdown::Quest::Unit::QUALIFY_ANY},
                   {"Answer", quizdown::Quest::Unit::QUESTIONS_ANY, 100, true},
                   {"Spare", quizdown::Quest::Unit::METERS_WINDUP}};
    w.prefs().SetInt("quest.a.index", 0);
    w.prefs().SetInt("quest.b.index", 1);
    w.prefs().SetInt("quest.c.index", 2);
  }

  LevelManager& OpenMenu() {
    EXPECT_TRUE(w.LoadScene("Menu"));
    w.Step();
    return *LevelManager::Instance;
  }
  // Starts a match from the menu; the first round is loaded at the end of that frame.
  std::string StartMatch() {
    LevelManager::Instance->StartMatch();
    w.Step();
    return w->sceneName();
  }
  // Plays the loaded round until its next button has popped in, presses next (or the menu button), and
  // returns the scene that follows.
  std::string FinishRound(bool next = true) {
    EXPECT_TRUE(w.StepUntil([] { return PoppedNextButton() != nullptr; }, 2000, 0.05f)) << w->sceneName();
    if (next)
      PoppedNextButton()->Click();
    else
      Ui().EndPanelMenuPressed();
    w.Step();
    return w->sceneName();
  }
  // Every scene of a whole match (all rounds won), with the players left as each round loads.
  std::vector<std::string> PlayMatch(std::vector<int>* playersLeft = nullptr) {
    std::vector<std::string> scenes{StartMatch()};
    while (scenes.back() != "Menu" && scenes.size() < 10) {
      if (playersLeft) playersLeft->push_back(LevelManager::PlayersLeft);
      scenes.push_back(FinishRound());
    }
    return scenes;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& e : w->analytics().events())
      out.push_back(e.name.substr(6) + " " + std::to_string(e.levelIndex));  // "start 0", "fail 1"
    return out;
  }

  TestWorld w{[](platform::World& world) { RegisterMatchScenes(world, kLevels); }};
};

TEST_F(MatchSequencer, FirstRunStoresNoVictoriesAtOnceAndALaterRunReadsTheCounters) {
  LevelManager& first = OpenMenu();
  EXPECT_EQ(w.prefs().GetInt("LevelManager.TotalMatchVictories", -1), 0);
  EXPECT_FALSE(w.prefs().HasKey("LevelManager.MatchesPlayed"));
  EXPECT_TRUE(first.isFirstTwoMatches);
  EXPECT_TRUE(first.nonFinalLevelsPlayedThisRound.empty());

  // The menu loaded again brings a second sequencer, which removes itself.
  OpenMenu();
  EXPECT_EQ(LevelManager::Instance.Get(), &first);
  EXPECT_EQ(w->FindObjectsOfType<LevelManager>().size(), 1u);

  w.prefs().SetInt("LevelManager.TotalMatchVictories", 7);
  w.prefs().SetInt("LevelManager.MatchesPlayed", 2);
  w.Restart();
  EXPECT_FALSE(OpenMenu().isFirstTwoMatches);
  EXPECT_EQ(quizdown::DIP::Stats::totalMatchVictories, 7);
}

TEST_F(MatchSequencer, FirstTwoMatchesFollowTheFixedSequenceAndTheThirdIsDrawnWithoutRepeats) {
  LevelManager& lm = OpenMenu();
  const std::vector<std::string> fixed = {"Fixed 1", "Fixed 2", "Fixed 3", "Fixed Final", "Menu"};
  EXPECT_EQ(PlayMatch(), fixed);
  EXPECT_TRUE(lm.nonFinalLevelsPlayedThisRound.empty());
  EXPECT_EQ(w.prefs().GetInt("LevelManager.MatchesPlayed"), 1);
  EXPECT_TRUE(lm.isFirstTwoMatches);
  EXPECT_EQ(PlayMatch(), fixed);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.MatchesPlayed"), 2);
  EXPECT_FALSE(lm.isFirstTwoMatches);

  // Start 900; scene C; knock-out 190; C again is taken, so the second draw goes among A, B, D (third: D);
  // knock-out 200; A; the final Y. Before the final the count is 4 whatever it was.
  for (int draw : {900, 2, 190, 2, 2, 200, 0, 1}) w.random().QueueInt(draw);
  std::vector<int> playersLeft;
  EXPECT_EQ(PlayMatch(&playersLeft), (std::vector<std::string>{"Dash C", "Dash D", "Dash A", "Final Y", "Menu"}));
  EXPECT_EQ(playersLeft, (std::vector<int>{900, 710, 510, 4}));
  EXPECT_EQ(lm.nonFinalLevelsPlayedThisRound, (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(w.random().pendingInts(), 0u);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 0);
}

TEST_F(MatchSequencer, StartingAMatchResetsItsStateAndDrawsPlayersInRange) {
  w.prefs().SetInt("LevelManager.MatchesPlayed", 2);
  LevelManager& lm = OpenMenu();
  quizdown::QuestManager& quests = *quizdown::QuestManager::Instance;
  quests.IncrementQuestProgress(4, quizdown::Quest::Unit::QUESTIONS_ANY);
  quizdown::AiManager::Instance->GetRandomUsername();
  lm.nonFinalLevelsPlayedThisRound = {1, 2};

  // A queued draw outside the range asked for is reported, so the bounds passed are checked too.
  w.random().QueueInt(825);
  w.random().QueueInt(0);
  StartMatch();
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Error, "Scripted draw 825 lies outside [826, 1032)"));
  EXPECT_EQ(LevelManager::CurrentRoundIndex, 0);
  EXPECT_TRUE(LevelManager::IsPlayingMatch);
  EXPECT_FALSE(LevelManager::IsFinalRound);
  EXPECT_EQ(lm.nonFinalLevelsPlayedThisRound, std::vector<int>{0});
  for (const quizdown::QuestRef& q : {quests.questA, quests.questB, quests.questC})
    if (q->unit == quizdown::Quest::Unit::QUESTIONS_ANY) EXPECT_EQ(q->progress, 0);
  EXPECT_TRUE(quizdown::AiManager::Instance->usernamesThisRound.empty());
  EXPECT_EQ(Events(), std::vector<std::string>{"start 0"});

  for (const auto& [before, draw, after] : std::vector<std::tuple<int, int, int>>{{1031, 211, 820}, {826, 186, 640}}) {
    LevelManager::PlayersLeft = before;
    w.log().Clear();
    w.random().QueueInt(draw);
    EXPECT_EQ(lm.GetNextPlayersLeft(), after);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
  }
  w.random().QueueInt(212);
  lm.GetNextPlayersLeft();
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Error, "Scripted draw 212 lies outside [186, 212)"));

  // The final lost: the four of it less a knock-out stops at nobody.
  LevelManager::CurrentRoundIndex = lm.roundsPerMatch - 1;
  LevelManager::PlayersLeft = 4;
  w.random().QueueInt(200);
  EXPECT_EQ(lm.GetNextPlayersLeft(), 0);

  // The round before the final: exactly four, even from below four, with nothing drawn.
  LevelManager::CurrentRoundIndex = lm.roundsPerMatch - 2;
  LevelManager::PlayersLeft = 2;
  w.random().QueueInt(190);
  EXPECT_EQ(lm.GetNextPlayersLeft(), 4);
  EXPECT_EQ(w.random().pendingInts(), 1u);
}

TEST_F(MatchSequencer, WinsAndLossesAreCountedStoredAndReportedPerRound) {
  w.prefs().SetInt("LevelManager.MatchesPlayed", 2);
  OpenMenu();
  std::vector<std::string> scenes{StartMatch()};
  bool sawFinal = false;
  while (scenes.back() != "Menu" && scenes.size() < 10) {
    if (LevelManager::CurrentRoundIndex == 3)
      sawFinal = LevelManager::IsFinalRound;
    else
      EXPECT_FALSE(LevelManager::IsFinalRound);
    scenes.push_back(FinishRound());
  }
  ASSERT_EQ(scenes.size(), 5u);
  EXPECT_TRUE(sawFinal);
  EXPECT_FALSE(LevelManager::IsFinalRound);
  EXPECT_FALSE(LevelManager::IsPlayingMatch);
  EXPECT_EQ(Events(), (std::vector<std::string>{"start 0", "complete 0", "start 1", "complete 1", "start 2",
                                                "complete 2", "start 3", "complete 3"}));
  EXPECT_EQ(quizdown::DIP::Stats::totalMatchVictories, 1);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.TotalMatchVictories"), 1);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.MatchesPlayed"), 3);
  quizdown::QuestManager& quests = *quizdown::QuestManager::Instance;
  for (const quizdown::QuestRef& q : {quests.questA, quests.questB, quests.questC})
    if (q->unit == quizdown::Quest::Unit::MATCHWIN) EXPECT_EQ(q->progress, 1);

  // Beaten in the first round: three runners ahead. The lose content's menu button ends the match.
  DefaultScript().ais = {{0, 0, 11}, {0, 0, 12}, {0, 0, 13}};
  const size_t before = w->analytics().events().size();
  StartMatch();
  ASSERT_TRUE(w.StepUntil([] { return quizdown::GameUi::Instance && Ui().cgLose->alpha == 1; }, 2000, 0.05f));
  EXPECT_FALSE(Director().playerHasQualifiedThisRound);
  w->FindObject("Lose Menu Button")->GetComponent<platform::Button>()->Click();
  w.Step();
  EXPECT_EQ(w->sceneName(), "Menu");
  const std::vector<std::string> events = Events();
  EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()),
            (std::vector<std::string>{"start 0", "fail 0"}));
  EXPECT_EQ(quizdown::DIP::Stats::totalMatchVictories, 1);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.TotalMatchVictories"), 1);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.MatchesPlayed"), 4);
  EXPECT_FALSE(LevelManager::IsPlayingMatch);
}

TEST_F(MatchSequencer, AOneRoundMatchIsWonStraightAfterItsRound) {
  Sequencer().roundsPerMatch = 1;
  w.prefs().SetInt("LevelManager.MatchesPlayed", 2);
  OpenMenu();
  w.random().QueueInt(900);
  w.random().QueueInt(1);
  EXPECT_EQ(StartMatch(), "Dash B");
  w.Step();
  EXPECT_EQ(Ui().tRoundIndex->text, "FINAL ROUND");
  EXPECT_FALSE(LevelManager::IsFinalRound);
  EXPECT_EQ(FinishRound(), "Menu");
  EXPECT_FALSE(LevelManager::IsFinalRound);
  EXPECT_EQ(Events(), (std::vector<std::string>{"start 0", "complete 0"}));
  EXPECT_EQ(w.prefs().GetInt("LevelManager.TotalMatchVictories"), 1);
}

// Scene lists shorter than a match. Rounds are finished through the sequencer directly.
struct ShortListCase {
  const char* name;
  int matchesPlayed;
  std::vector<std::string> fixed, nonFinal, final;
  std::vector<int> draws;
  std::vector<std::string> scenes;  // every scene loaded, the menu at the end
  const char* warning;
  int victories = 1;  // a match cut short by missing scenes is not won
};

class ShortSceneLists : public MatchSequencer, public ::testing::WithParamInterface<ShortListCase> {};

TEST_P(ShortSceneLists, FallBackWithAWarningAndNeverStall) {
  const ShortListCase& c = GetParam();
  Sequencer().fixed = c.fixed;
  Sequencer().nonFinal = c.nonFinal;
  Sequencer().final = c.final;
  w.prefs().SetInt("LevelManager.MatchesPlayed", c.matchesPlayed);
  LevelManager& lm = OpenMenu();
  for (int d : c.draws) w.random().QueueInt(d);
  std::vector<std::string> scenes{StartMatch()};
  while (scenes.back() != "Menu" && scenes.size() < 10) {
    lm.OnFinishedRound(true);
    w.Step();
    scenes.push_back(w->sceneName());
  }
  EXPECT_EQ(scenes, c.scenes);
  EXPECT_TRUE(w.log().ContainsSubstring(LogLevel::Warning, c.warning)) << c.warning;
  EXPECT_EQ(w.random().pendingInts(), 0u);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.TotalMatchVictories"), c.victories);
  EXPECT_EQ(w.prefs().GetInt("LevelManager.MatchesPlayed"), c.matchesPlayed + 1);
  EXPECT_EQ(w.log().Count(LogLevel::Error), c.victories == 1 ? 0 : 1);
  EXPECT_FALSE(LevelManager::IsPlayingMatch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortSceneLists,
    ::testing::Values(
        // Three non-final rounds from two scenes: A, then B (A taken: drawn among B alone), then a new cycle.
        ShortListCase{"ExhaustedPool", 2, {}, {"Dash A", "Dash B"}, {"Final X"}, {900, 0, 0, 0, 1, 0},
                      {"Dash A", "Dash B", "Dash B", "Final X", "Menu"}, "non-final level scenes were played"},
        // Two fixed scenes for four rounds: round 3 is drawn among the scenes not yet played, the final from
        // the final pool.
        ShortListCase{"ShortFixedSequence", 0, {"Dash A", "Dash B"}, {"Dash A", "Dash B", "Dash C"}, {"Final Y"},
                      {900, 0, 0, 0}, {"Dash A", "Dash B", "Dash C", "Final Y", "Menu"},
                      "firstSessionLevelSequence has 2 scenes; round 3 is drawn instead"},
        ShortListCase{"NoFinalScenes", 2, {"Fixed 1", "Fixed 2", "Fixed 3", "Fixed Final"},
                      {"Dash A", "Dash B", "Dash C"}, {}, {900, 0, 1, 2},
                      {"Dash A", "Dash B", "Dash C", "Fixed Final", "Menu"}, "the final is the last scene"},
        ShortListCase{"NoNonFinalScenes", 2, {"Fixed 1", "Fixed 2", "Fixed 3", "Fixed Final"}, {}, {"Final X"},
                      {900, 0}, {"Fixed 1", "Fixed 2", "Fixed 3", "Final X", "Menu"},
                      "round 1 plays its first-session scene"},
        // Nothing at all for the final: the match ends after the round before it, with an error, not won.
        ShortListCase{"NoFinalAnywhere", 2, {}, {"Dash A", "Dash B", "Dash C"}, {}, {900, 0, 1, 2},
                      {"Dash A", "Dash B", "Dash C", "Menu"}, "no final level scenes to draw", 0}),
    [](const ::testing::TestParamInfo<ShortListCase>& info) { return std::string(info.param.name); });

TEST_F(MatchSequencer, AMatchWithNoSceneToPlayDoesNotStart) {
  Sequencer().fixed.clear();
  Sequencer().nonFinal.clear();
  OpenMenu();
  EXPECT_EQ(StartMatch(), "Menu");
  EXPECT_FALSE(LevelManager::IsPlayingMatch);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(w.log().Contains(LogLevel::Error, "LevelManager has no level scenes; the match does not start."));
}

}  // namespace
