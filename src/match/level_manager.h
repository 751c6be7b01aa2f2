#pragma once
#include <optional>
#include <string>
#include <vector>

#include "state/dip.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class LevelProgress;
}

namespace quizdown {

// Runs matches for the life of the process: starts one when the menu asks, picks and loads the scene of
// every round, keeps the round index, the players-left count and the final flag, ends the match as won or
// lost, keeps the match counters and reports each round to analytics.
class LevelManager : public platform::Component {
 public:
  static platform::Ref<LevelManager> Instance;
  static bool IsPlayingMatch;
  static int CurrentRoundIndex;
  static int PlayersLeft;
  static bool IsFinalRound;

  // Scene data.
  int roundsPerMatch = 5;
  std::string menuSceneName;
  std::vector<std::string> allNonFinalLevelSceneNames;
  std::vector<std::string> allFinalLevelSceneNames;
  std::vector<std::string> firstSessionLevelSequence;  // one per round, the final included

  bool isFirstTwoMatches = true;
  std::vector<int> nonFinalLevelsPlayedThisRound;  // positions used in this match
  platform::LevelProgress* analyticsLevel = nullptr;

  static constexpr int startingPlayersMin = 826;
  static constexpr int startingPlayersMax = 1032;  // exclusive
  static constexpr int knockOutPlayersMin = 186;
  static constexpr int knockOutPlayersMax = 212;  // exclusive
  static constexpr int finalPlayers = 4;
  // A round opened on its own starts from this count, with no draw, so the scene's random draws stay its own.
  static constexpr int openedRoundPlayers = (startingPlayersMin + startingPlayersMax) / 2;
  static constexpr IntPrefKey ppMatchesPlayed = PrefKeys::ppMatchesPlayed;
  static constexpr IntPrefKey ppTotalMatchVictories = PrefKeys::ppTotalMatchVictories;

  void Awake() override;
  void Start() override;

  void StartMatch();
  void OnFinishedRound(bool playerSurvived);
  // Draws and stores the players left for the round after the current one.
  int GetNextPlayersLeft();

 private:
  // The scene of round `round`, or none when no list can supply one (logged).
  std::optional<std::string> SceneForRound(int round, bool final);
  std::optional<std::string> DrawNonFinalScene(int round);
  std::optional<std::string> DrawFinalScene();
  void LoadRound(int round, bool final);
  bool IsLevelScene(const std::string& scene) const;
  // A level scene opened on its own (from the command line or the page's address, not the menu) plays as a
  // round of a match: the final for a final scene, else the first round. Its display then counts players
  // as a match does, and its end panel goes on to the next round.
  void PlayOpenedRound(const std::string& scene);
  void WinMatch();
  void LoseMatch();
  void CountMatchAsPlayed();
  void StartAnalyticsLevel(int round);
};

}  // namespace quizdown
