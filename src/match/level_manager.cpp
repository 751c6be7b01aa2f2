#include "match/level_manager.h"

#include <algorithm>

#include "match/ai_manager.h"
#include "platform/game_object.h"
#include "platform/services/analytics.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "questions/question_manager.h"

namespace quizdown {

platform::Ref<LevelManager> LevelManager::Instance;
bool LevelManager::IsPlayingMatch = false;
int LevelManager::CurrentRoundIndex = 0;
int LevelManager::PlayersLeft = 0;
bool LevelManager::IsFinalRound = false;

void LevelManager::Awake() {
  if (Instance && Instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  world().DontDestroyOnLoad(gameObject());
  Instance = this;

  platform::PreferenceStore& prefs = world().prefs();
  if (HasPref(prefs, ppTotalMatchVictories))
    DIP::Stats::totalMatchVictories = ReadPref(prefs, ppTotalMatchVictories, 0);
  else
    WritePref(prefs, ppTotalMatchVictories, DIP::Stats::totalMatchVictories);
  isFirstTwoMatches = ReadPref(prefs, ppMatchesPlayed, 0) < 2;
  // The first sequencer is made by the first scene; made in a level scene, the run was opened there.
  if (IsLevelScene(world().sceneName())) PlayOpenedRound(world().sceneName());
}

bool LevelManager::IsLevelScene(const std::string& scene) const {
  for (const std::vector<std::string>* pool : {&allNonFinalLevelSceneNames, &allFinalLevelSceneNames, &firstSessionLevelSequence})
    if (std::find(pool->begin(), pool->end(), scene) != pool->end()) return true;
  return false;
}

void LevelManager::Start() { nonFinalLevelsPlayedThisRound.clear(); }

void LevelManager::StartMatch() {
  if (roundsPerMatch < 1) {
    platform::Log::Warning("LevelManager.roundsPerMatch is " + std::to_string(roundsPerMatch) +
                           "; a match has one round.");
    roundsPerMatch = 1;
  }
  // Checked before anything changes, so a scene set without a single level leaves the menu as it was.
  if (firstSessionLevelSequence.empty() && allNonFinalLevelSceneNames.empty()) {
    platform::Log::Error("LevelManager has no level scenes; the match does not start.");
    return;
  }

  CurrentRoundIndex = 0;
  IsPlayingMatch = true;
  PlayersLeft = world().random().Range(startingPlayersMin, startingPlayersMax);
  if (QuestManager::Instance) QuestManager::Instance->ResetSingleGameQuests();
  if (QuestionManager::Instance) QuestionManager::Instance->InitQuestions();
  if (AiManager::Instance) AiManager::Instance->StartRound();
  nonFinalLevelsPlayedThisRound.clear();
  StartAnalyticsLevel(0);
  // Either list checked above supplies the first round.
  if (const auto scene = SceneForRound(0, false)) world().LoadScene(*scene);
}

void LevelManager::PlayOpenedRound(const std::string& scene) {
  const bool final = roundsPerMatch > 1 &&
                     std::find(allFinalLevelSceneNames.begin(), allFinalLevelSceneNames.end(), scene) !=
                         allFinalLevelSceneNames.end();
  CurrentRoundIndex = final ? roundsPerMatch - 1 : 0;
  IsPlayingMatch = true;
  IsFinalRound = final;
  PlayersLeft = final ? finalPlayers : openedRoundPlayers;
  nonFinalLevelsPlayedThisRound.clear();
  const auto played = std::find(allNonFinalLevelSceneNames.begin(), allNonFinalLevelSceneNames.end(), scene);
  if (played != allNonFinalLevelSceneNames.end())
    nonFinalLevelsPlayedThisRound.push_back(static_cast<int>(played - allNonFinalLevelSceneNames.begin()));
  StartAnalyticsLevel(CurrentRoundIndex);
}

void LevelManager::OnFinishedRound(bool playerSurvived) {
  if (!playerSurvived) {
    LoseMatch();
    return;
  }
  if (roundsPerMatch == CurrentRoundIndex + 2) {
    LoadRound(CurrentRoundIndex + 1, true);
  } else if (CurrentRoundIndex < roundsPerMatch - 1) {
    LoadRound(CurrentRoundIndex + 1, false);
  } else {
    WinMatch();
  }
}

void LevelManager::LoadRound(int round, bool final) {
  // The scene is picked before the round moves on. With none to be had the match cannot go on; a fault in
  // the scene data is no win, so it ends without a victory or the match-win quest.
  const auto scene = SceneForRound(round, final);
  if (!scene) {
    platform::Log::Error("No level scene for round " + std::to_string(round + 1) + "; the match ends, not won.");
    LoseMatch();
    return;
  }
  if (analyticsLevel) analyticsLevel->Complete();
  CurrentRoundIndex = round;
  if (final) IsFinalRound = true;
  if (AiManager::Instance) AiManager::Instance->StartRound();
  StartAnalyticsLevel(round);
  world().LoadScene(*scene);
}

int LevelManager::GetNextPlayersLeft() {
  if (roundsPerMatch == CurrentRoundIndex + 2)
    PlayersLeft = finalPlayers;
  else  // never below nobody: after a lost final 4 minus a knock-out would read as a negative crowd
    PlayersLeft = std::max(0, PlayersLeft - world().random().Range(knockOutPlayersMin, knockOutPlayersMax));
  return PlayersLeft;
}

std::optional<std::string> LevelManager::SceneForRound(int round, bool final) {
  if (isFirstTwoMatches) {
    if (round >= 0 && static_cast<size_t>(round) < firstSessionLevelSequence.size())
      return firstSessionLevelSequence[static_cast<size_t>(round)];
    platform::Log::Warning("LevelManager.firstSessionLevelSequence has " +
                           std::to_string(firstSessionLevelSequence.size()) + " scenes; round " +
                           std::to_string(round + 1) + " is drawn instead.");
  }
  return final ? DrawFinalScene() : DrawNonFinalScene(round);
}

std::optional<std::string> LevelManager::DrawNonFinalScene(int round) {
  const std::vector<std::string>& pool = allNonFinalLevelSceneNames;
  if (pool.empty()) {
    if (!isFirstTwoMatches && round >= 0 && static_cast<size_t>(round) < firstSessionLevelSequence.size()) {
      platform::Log::Warning("LevelManager has no non-final level scenes; round " + std::to_string(round + 1) +
                             " plays its first-session scene.");
      return firstSessionLevelSequence[static_cast<size_t>(round)];
    }
    platform::Log::Warning("LevelManager has no non-final level scenes to draw.");
    return std::nullopt;
  }
  auto used = [this](int position) {
    return std::find(nonFinalLevelsPlayedThisRound.begin(), nonFinalLevelsPlayedThisRound.end(), position) !=
           nonFinalLevelsPlayedThisRound.end();
  };
  if (isFirstTwoMatches) {
    // Drawn in place of a missing fixed scene: the fixed scenes already played this match count as used.
    const size_t played = std::min(static_cast<size_t>(std::max(round, 0)), firstSessionLevelSequence.size());
    for (size_t i = 0; i < played; ++i) {
      const auto at = std::find(pool.begin(), pool.end(), firstSessionLevelSequence[i]);
      const int position = static_cast<int>(at - pool.begin());
      if (at != pool.end() && !used(position)) nonFinalLevelsPlayedThisRound.push_back(position);
    }
  }
  const int count = static_cast<int>(pool.size());
  std::vector<int> free;
  for (int i = 0; i < count; ++i)
    if (!used(i)) free.push_back(i);
  if (free.empty()) {
    // A pool shorter than the match: every scene comes round again before any comes a third time.
    platform::Log::Warning("All " + std::to_string(count) +
                           " non-final level scenes were played this match; they come round again.");
    nonFinalLevelsPlayedThisRound.clear();
    for (int i = 0; i < count; ++i) free.push_back(i);
  }
  platform::Random& random = world().random();
  int position = random.Range(0, count);
  // Drawing again until an unused position comes up gives each unused one the same odds as drawing once
  // among them, and this cannot go on forever.
  if (used(position)) position = free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
  nonFinalLevelsPlayedThisRound.push_back(position);
  return pool[static_cast<size_t>(position)];
}

std::optional<std::string> LevelManager::DrawFinalScene() {
  const std::vector<std::string>& pool = allFinalLevelSceneNames;
  if (!pool.empty())
    return pool[static_cast<size_t>(world().random().Range(0, static_cast<int>(pool.size())))];
  if (!firstSessionLevelSequence.empty()) {
    platform::Log::Warning(
        "LevelManager has no final level scenes; the final is the last scene of the first-session sequence.");
    return firstSessionLevelSequence.back();
  }
  platform::Log::Warning("LevelManager has no final level scenes to draw.");
  return std::nullopt;
}

void LevelManager::WinMatch() {
  DIP::Stats::totalMatchVictories = SaturatingAdd(DIP::Stats::totalMatchVictories, 1);
  WritePref(world().prefs(), ppTotalMatchVictories, DIP::Stats::totalMatchVictories);
  IsPlayingMatch = false;
  IsFinalRound = false;
  if (analyticsLevel) analyticsLevel->Complete();
  CountMatchAsPlayed();
  // The menu is asked for first: a match-win quest completed now is then shown there, not in the final
  // that is about to go.
  world().LoadScene(menuSceneName);
  if (QuestManager::Instance) QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::MATCHWIN);
}

void LevelManager::LoseMatch() {
  IsPlayingMatch = false;
  IsFinalRound = false;
  if (analyticsLevel) analyticsLevel->Fail();
  CountMatchAsPlayed();
  world().LoadScene(menuSceneName);
}

void LevelManager::CountMatchAsPlayed() {
  const int played = SaturatingAdd(ReadPref(world().prefs(), ppMatchesPlayed, 0), 1);
  WritePref(world().prefs(), ppMatchesPlayed, played);
  isFirstTwoMatches = played < 2;
}

void LevelManager::StartAnalyticsLevel(int round) {
  analyticsLevel = &world().analytics().GetLevel(round);
  analyticsLevel->Start();
}

}  // namespace quizdown
