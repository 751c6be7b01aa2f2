#pragma once
#include <string>

#include "state/dip.h"
#include "match/level_kind.h"
#include "match/level_type.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene/scene_registry.h"
#include "progression/quest.h"
#include "questions/question_manager.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace quizdown {

// The director of one level scene: builds the course of the race kinds, plays the intro, starts the level
// kind, shows the tutorial on the first plays of each kind, and, when the kind reports the end of the round,
// decides whether the player qualified, feeds quests and the chest, switches cameras, slows time and hands
// over to the round display.
class GameManager : public platform::Component {
 public:
  static platform::Ref<GameManager> Instance;

  bool isPaused = false;
  // Scene data.
  LevelType levelType = LevelType::DASH;
  QuestionManager::QuestionType questionType = QuestionManager::QuestionType::MULTI_CHOICE;
  int hardestQuestionDifficulty = QuestionManager::hardestAuthoredDifficulty;  // the hardest this level asks
  platform::Ref<platform::GameObject> vcamIntro;   // active at scene start
  platform::Ref<platform::GameObject> vcamMain;
  platform::Ref<platform::GameObject> vcamFinish;
  platform::Ref<platform::Animator> animTutorial;  // empty: the scene has no tutorial
  platform::Ref<platform::GameObject> gameUiLayer;  // shown when the intro ends
  platform::Ref<platform::GameObject> goReadyTexts;
  // The kind's controller, which holds its contestants (the dash player and AIs, the trap-door round, ...).
  // When empty on the first frame, the one of `levelType` in the scene is taken.
  platform::Ref<LevelKind> levelKind;
  platform::Template dashSegmentPrefab_2Doors;
  platform::Template dashSegmentPrefab_3Doors;
  platform::Template dashSegmentPrefab_4Doors;
  platform::Template dashFinishPrefab;
  platform::Template gapJumpSegmentPrefab;
  platform::Template gapJumpFinishPrefab;
  int howManyQuestionsPerRound = 3;
  bool playerHasQualifiedThisRound = false;
  // Set by the first result of the round; every later Victory, Defeat or end report is ignored, so a
  // beaten player who stays on the result sees one panel, however many runners still cross the line.
  bool roundSettled = false;

  static constexpr float gapJumpGapLength = 6.0f;
  static constexpr float introDur = 4.0f;
  static constexpr float winMatchAnimDur = 4.0f;
  static constexpr float tutorialDur = 4.0f;
  static constexpr float qualifiedTimeScale = 0.6f;
  static constexpr int maxOpponentsAheadToQualify = 2;
  static constexpr int chestPointsBase = 8;  // the chest gets this minus the player's place
  static constexpr float dashSecondSegmentGap = 0.35f;
  static constexpr float dashLastSegmentGap = 0.075f;
  static constexpr float dashFinishGap = 6.725f;
  static constexpr float gapJumpFinishGap = 23.15f;
  static constexpr const char* ppTutorialPrefix = PrefKeys::ppTutorialPrefix;

  void Awake() override;
  void Start() override;

  void Victory();
  void Defeat();
  // Reported by the level kinds when their round ends.
  void OnDashLevelEnded();
  void OnGapJumpLevelEnded();
  void OnTrapDoorLevelEnded();
  void OnWindUpLevelEnded(bool playerWon, int playerFinishedInPosition);
  void OnRapidFireLevelEnded();

  // AIs of the level kind strictly further along the course (z) than the player.
  int AisAheadOfPlayer() const;

 private:
  void BuildDashCourse();
  void BuildGapJumpCourse();
  void StartLevel();
  // True (and the round marked settled) for the first result of the round only.
  bool SettleRound(const char* by);
  void RaceEnded(Quest::Unit qualifyUnit, Quest::Unit firstPlaceUnit);
  void AddChestProgression();
  platform::Routine _EndIntroAfterDur();
  platform::Routine _ShowTutorial();
  platform::Routine _WinMatch();

  mutable std::vector<platform::Vec3> aiPositions_;  // scratch of AisAheadOfPlayer, read every frame
};

}  // namespace quizdown
