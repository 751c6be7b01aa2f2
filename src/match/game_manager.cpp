/*
 * Runs one level scene from intro to result. Start builds the dash or gap-jump course, sets up the
 * questions and launches the intro routine, which hands play to the level kind and may show the
 * tutorial. When play is over, a LevelEnded method for that kind compares positions or takes the
 * reported place and calls Victory or Defeat; the trap-door one only passes on a result settled
 * earlier. Victory and Defeat both go through SettleRound, which accepts the first result and
 * refuses later ones until Start clears roundSettled.
 */
#include "match/game_manager.h"

#include <cstddef>
#include <limits>

#include "match/course_segment.h"
#include "match/game_ui.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "progression/chest_manager.h"
#include "progression/quest_manager.h"
#include "state/sound_cues.h"

namespace quizdown {

platform::Ref<GameManager> GameManager::Instance;

namespace {

void IncrementQuest(Quest::Unit unit) {
  if (QuestManager::Instance) QuestManager::Instance->IncrementQuestProgress(1, unit);
}

// The course piece on a spawned template, or null (logged) when the template carries none.
CourseSegment* SegmentOf(platform::GameObject* spawned, const platform::Template& prefab) {
  if (!spawned) return nullptr;
  auto* segment = spawned->GetComponentInChildren<CourseSegment>(true);
  if (!segment) platform::Log::Error("Template '" + prefab.name + "' has no course segment; it counts as length 0.");
  return segment;
}

}  // namespace

// Keeps the first live instance; a later one destroys its own game object before it can take over
// Instance.
void GameManager::Awake() {
  if (Instance && Instance.Get() != this) {
    platform::Log::Warning("Already another instance of GameManager. Destroying self.");
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
}

void GameManager::Start() {
  // A level kind already assigned is kept even when its type does not match, with just a warning;
  // the search runs only when none is set.
  if (!levelKind) {
    for (LevelKind* kind : world().FindObjectsOfType<LevelKind>(true))
      if (kind->levelType() == levelType) {
        levelKind = kind;
        break;
      }
  } else if (levelKind->levelType() != levelType) {
    platform::Log::Warning(std::string("The level kind handed to GameManager plays ") +
                           LevelTypeName(levelKind->levelType()) + " in a " + LevelTypeName(levelType) + " scene.");
  }

  if (levelType == LevelType::GAPJUMP) BuildGapJumpCourse();
  if (levelType == LevelType::DASH) BuildDashCourse();
  if (QuestionManager::Instance) {
    QuestionManager::Instance->SetQuestionType(questionType);
    QuestionManager::Instance->SetHardestDifficulty(hardestQuestionDifficulty);
  }
  playerHasQualifiedThisRound = false;
  roundSettled = false;
  // Clears a time scale left from before, such as the slowed one Victory sets.
  world().SetTimeScale(1);
  StartRoutine(_EndIntroAfterDur());
}

void GameManager::BuildDashCourse() {
  const int n = howManyQuestionsPerRound;
  float total = 0;
  for (int i = 0; i < n; ++i) {
    const bool first = i == 0;
    // A lone question counts as first, not last, and gets the 2Doors template; four questions give
    // 2Doors, 3Doors, 3Doors, 4Doors.
    const bool last = !first && i == n - 1;
    const platform::Template& prefab =
        first ? dashSegmentPrefab_2Doors : (last ? dashSegmentPrefab_4Doors : dashSegmentPrefab_3Doors);
    platform::GameObject* spawned = world().Spawn(prefab);
    CourseSegment* segment = SegmentOf(spawned, prefab);
    // A segment that failed to spawn adds nothing to total, so the finish moves closer by its
    // span.
    if (!spawned) continue;
    const float length = segment ? segment->SegmentLength() : 0.0f;
    // Placed at the index times its own span, not at the sum of the spans before it.
    const float gap = first ? 0.0f : (last ? dashLastSegmentGap : (i == 1 ? dashSecondSegmentGap : 0.0f));
    spawned->transform().SetPosition({0, 0, first ? 0.0f : static_cast<float>(i) * (length + gap)});
    total += length + gap;
  }
  platform::GameObject* finish = world().Spawn(dashFinishPrefab, {0, 0, total + dashFinishGap});
  if (finish && GameUi::Instance) GameUi::Instance->dashFinish = &finish->transform();
}

void GameManager::BuildGapJumpCourse() {
  const int n = howManyQuestionsPerRound;
  int templateLength = 0;
  for (int i = 0; i < n; ++i) {
    platform::GameObject* spawned = world().Spawn(gapJumpSegmentPrefab);
    CourseSegment* segment = SegmentOf(spawned, gapJumpSegmentPrefab);
    if (!spawned) continue;
    const int length = segment ? static_cast<int>(segment->SegmentLength()) : 0;
    if (i == 0) templateLength = length;
    // With length 20 and a gap of 5 the segments start at 0, 25 and 50.
    spawned->transform().SetPosition({0, 0, static_cast<float>(i) * (static_cast<float>(length) + gapJumpGapLength)});
    if (i == 0 && segment) segment->DeactivateJumpLandHitbox();
  }
  // The product covers segment lengths only, not the gaps between them, so gapJumpFinishGap has to
  // be kept in step with gapJumpGapLength and the number of questions.
  world().Spawn(gapJumpFinishPrefab, {0, 0, static_cast<float>(n * templateLength) + gapJumpFinishGap});
}

platform::Routine GameManager::_EndIntroAfterDur() {
  // Waits in real time, so the intro's length does not depend on the time scale.
  co_await platform::WaitForSecondsRealtime(introDur);
  if (vcamIntro) vcamIntro->SetActive(false);
  if (gameUiLayer) gameUiLayer->SetActive(true);
  StartLevel();
}

// The level kind starts before the tutorial check, so a tutorial freezes a round that is already
// under way rather than delaying its start.
void GameManager::StartLevel() {
  if (levelKind)
    levelKind->StartLevel();
  else
    platform::Log::Error(std::string("No ") + LevelTypeName(levelType) +
                         " level kind in this scene; the round does not start.");

  if (!animTutorial) return;
  const int kind = static_cast<int>(levelType);
  if (kind < 0 || kind >= levelTypeCount) return;
  const IntPrefKey key = PrefKeys::ppTutorialHasSeen[static_cast<size_t>(kind)];
  const int seen = ReadPref(world().prefs(), key, 0);
  // The count goes up as the tutorial starts, not when it ends. With timesToShow at 2, stored
  // counts 0 and 1 show it and 2 does not.
  if (seen < DIP::Tutorial::timesToShow) {
    StartRoutine(_ShowTutorial());
    WritePref(world().prefs(), key, seen + 1);
  }
}

platform::Routine GameManager::_ShowTutorial() {
  if (gameUiLayer) gameUiLayer->SetActive(false);
  if (goReadyTexts) goReadyTexts->SetActive(false);
  world().SetTimeScale(0);
  if (animTutorial) animTutorial->SetTrigger("play");
  // Has to be a real-time wait: the time scale is 0 here, and a wait in game time would never end.
  co_await platform::WaitForSecondsRealtime(tutorialDur);
  world().SetTimeScale(1);
  if (gameUiLayer) gameUiLayer->SetActive(true);
  if (goReadyTexts) goReadyTexts->SetActive(true);
}

// Returns true to the first caller only; `by` names the refused one in the log. Victory and Defeat
// must call it before any effect, or a late result would play over the first.
bool GameManager::SettleRound(const char* by) {
  if (roundSettled) {
    platform::Log::Info(std::string(by) + " after the round was settled; the first result stands.");
    return false;
  }
  roundSettled = true;
  return true;
}

void GameManager::Victory() {
  if (!SettleRound("Victory")) return;
  world().haptics().Play(platform::HapticKind::Success);
  // The final's winner hears the match won once the crown is on; every other round, qualified.
  if (levelType != LevelType::RAPIDFIRE) world().sound().Play(cue::kQualified);
  if (vcamFinish) vcamFinish->SetActive(true);
  if (vcamMain) vcamMain->SetActive(false);
  world().SetTimeScale(qualifiedTimeScale);
  if (levelKind) levelKind->OnVictory();
  if (levelType == LevelType::RAPIDFIRE) {
    StartRoutine(_WinMatch());
    // The final's panel, chest points and qualified flag wait for _WinMatch. Until then
    // roundSettled alone keeps a second result out.
    return;
  }
  isPaused = true;
  playerHasQualifiedThisRound = true;
  if (GameUi::Instance) GameUi::Instance->ShowVictory();
  AddChestProgression();
}

platform::Routine GameManager::_WinMatch() {
  // Real time again, since Victory has just changed the time scale.
  co_await platform::WaitForSecondsRealtime(winMatchAnimDur);
  world().sound().Play(cue::kMatchWon);
  playerHasQualifiedThisRound = true;
  isPaused = true;
  if (GameUi::Instance) GameUi::Instance->ShowVictory();
  AddChestProgression();
}

void GameManager::AddChestProgression() {
  // A better place earns more: with a base of 10, first place gives 9 points and third gives 7.
  // Without a GameUi the player counts as first.
  const int place = GameUi::Instance ? GameUi::Instance->playerPlace : 1;
  if (ChestManager::Instance)
    ChestManager::Instance->AddProgression(chestPointsBase - place);
  else
    platform::Log::Warning("This level scene has no chest; the round's chest points are lost.");
}

void GameManager::Defeat() {
  if (!SettleRound("Defeat")) return;
  world().haptics().Play(platform::HapticKind::SoftImpact);
  world().sound().Play(cue::kEliminated);
  isPaused = true;
  if (GameUi::Instance) GameUi::Instance->ShowDefeat();
}

// Counts the AIs strictly farther along z, so a tie favours the player: at 40 against 38, 40 and
// 45 the result is 1.
int GameManager::AisAheadOfPlayer() const {
  if (!levelKind) return 0;
  const auto player = levelKind->PlayerPosition();
  // Without a player runner nobody is behind it.
  const float playerZ = player ? player->z : -std::numeric_limits<float>::infinity();
  int ahead = 0;
  levelKind->AiPositionsInto(aiPositions_);
  for (const platform::Vec3& ai : aiPositions_)
    if (ai.z > playerZ) ++ahead;
  return ahead;
}

void GameManager::RaceEnded(Quest::Unit qualifyUnit, Quest::Unit firstPlaceUnit) {
  const int ahead = AisAheadOfPlayer();
  // The limit itself still qualifies: with a maximum of 2, two AIs ahead pass and three mean
  // defeat. On defeat the level kind hears of it through OnRoundSettled, on a win through
  // OnVictory inside Victory.
  if (ahead > maxOpponentsAheadToQualify) {
    Defeat();
    if (levelKind) levelKind->OnRoundSettled({false, false, -1});
    return;
  }
  IncrementQuest(Quest::Unit::QUALIFY_ANY);
  IncrementQuest(qualifyUnit);
  if (ahead == 0) IncrementQuest(firstPlaceUnit);
  Victory();
}

void GameManager::OnDashLevelEnded() {
  // Checked here as well as in SettleRound, because RaceEnded counts quests before it reaches
  // Victory; a repeated call would count them twice.
  if (playerHasQualifiedThisRound || roundSettled) return;
  RaceEnded(Quest::Unit::QUALIFY_DASH, Quest::Unit::FIRSTPLACE_DASH);
}

void GameManager::OnGapJumpLevelEnded() {
  if (playerHasQualifiedThisRound || roundSettled) return;
  // Reaches the segments whether or not the player qualifies, and before the result is worked out.
  for (CourseSegment* segment : world().FindObjectsOfType<CourseSegment>()) segment->OnRoundLost();
  RaceEnded(Quest::Unit::QUALIFY_GAPJUMP, Quest::Unit::FIRSTPLACE_GAPJUMP);
}

void GameManager::OnTrapDoorLevelEnded() {
  // The player's own result was settled by the round before this call.
  if (levelKind) levelKind->OnRoundSettled({playerHasQualifiedThisRound, playerHasQualifiedThisRound, -1});
}

void GameManager::OnWindUpLevelEnded(bool playerWon, int playerFinishedInPosition) {
  if (roundSettled) return;
  // The position counts from 0, like the number of opponents ahead, so it is held against the same
  // limit: a maximum of 2 lets positions 0, 1 and 2 through.
  const bool qualified = playerFinishedInPosition <= maxOpponentsAheadToQualify;
  // playerWon and qualified are separate here: a player can qualify without winning the round.
  if (levelKind) levelKind->OnRoundSettled({playerWon, qualified, -1});
  if (!qualified) {
    Defeat();
    return;
  }
  IncrementQuest(Quest::Unit::QUALIFY_ANY);
  IncrementQuest(Quest::Unit::QUALIFY_WINDUP);
  if (playerFinishedInPosition == 0) IncrementQuest(Quest::Unit::FIRSTPLACE_WINDUP);
  Victory();
}

// Height decides the final: the player wins unless some AI is strictly higher, so a tie, or a
// round without AIs, goes to the player.
void GameManager::OnRapidFireLevelEnded() {
  if (roundSettled) return;
  const auto player = levelKind ? levelKind->PlayerPosition() : std::nullopt;
  const float playerY = player ? player->y : -std::numeric_limits<float>::infinity();
  const std::vector<platform::Vec3> ais = levelKind ? levelKind->AiPositions() : std::vector<platform::Vec3>{};
  int highest = -1;
  bool playerWins = true;
  for (size_t i = 0; i < ais.size(); ++i) {
    if (ais[i].y > playerY) playerWins = false;
    // Strictly higher replaces, so the first of equal AIs stays: heights 3, 7 and 7 give index 1.
    if (highest < 0 || ais[i].y > ais[static_cast<size_t>(highest)].y) highest = static_cast<int>(i);
  }
  // The last value is the index of the AI that won, or -1 when the player did.
  if (levelKind) levelKind->OnRoundSettled({playerWins, playerWins, playerWins ? -1 : highest});
  if (playerWins)
    Victory();
  else
    Defeat();
}

}  // namespace quizdown
