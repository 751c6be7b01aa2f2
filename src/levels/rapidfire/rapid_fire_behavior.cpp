/*
 * Runs the round's clock and carries answers from the board to the player's contestant. The start
 * routine waits, shows a question, then sets the clock going and releases the AI contestants in
 * the same step. From there Update counts down while each accepted answer schedules the next
 * question. At zero the round is closed in a fixed order, and GameManager hears of it after a
 * delay; OnRoundSettled only plays the outcome it is handed. isTicking decides whether an answer
 * counts.
 */
#include "levels/rapidfire/rapid_fire_behavior.h"

#include <algorithm>
#include <string>

#include "levels/rapidfire/rapid_fire_ai_controller.h"
#include "levels/rapidfire/rapid_fire_player_controller.h"
#include "levels/rapidfire/rapid_fire_question_board.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "questions/question_manager.h"

namespace quizdown {

platform::Ref<RapidFireBehavior> RapidFireBehavior::Instance;

void RapidFireBehavior::Awake() { Instance = this; }

void RapidFireBehavior::Start() {
  ShowClock(1);
  if (tTimeLeft) tTimeLeft->SetRichText(clockCaption_.Format(startClockTime));
}

void RapidFireBehavior::ShowClock(float shareLeft) {
  if (!iTimeFill) return;
  // The clock's last step usually lands a little below zero, so the fill is held between 0 and 1.
  iTimeFill->fillAmount = std::clamp(shareLeft, 0.0f, 1.0f);
  iTimeFill->color = timeBarGradient.Evaluate(shareLeft);
}

void RapidFireBehavior::Update() {
  if (!isTicking) return;
  clockTimeLeft -= world().time().deltaTime;
  lastSeconds_.Passed(world(), clockTimeLeft);
  ShowClock(clockTimeLeft / startClockTime);
  if (tTimeLeft) tTimeLeft->SetRichText(clockCaption_.Format(clockTimeLeft));
  if (clockTimeLeft > 0) return;
  // Cleared before the closing steps, so an answer reported from here on is dropped and Update
  // does not expire the round twice. The caption and bar are then written again, because the
  // values just shown came from a clock at or below zero.
  isTicking = false;
  if (tTimeLeft) tTimeLeft->SetRichText("TIME IS UP!");
  ShowClock(0);
  OnTimeExpired();
}

void RapidFireBehavior::InitRapidFireLevel() { StartRoutine(_StartRapidFireLevel()); }

platform::Routine RapidFireBehavior::_StartRapidFireLevel() {
  co_await platform::WaitForSecondsRealtime(startLevelDelayAfterInitCalled);
  SetNewQuestion();
  clockTimeLeft = startClockTime;
  isTicking = true;
  for (const auto& ai : ais)
    if (ai) ai->StartRound();
}

void RapidFireBehavior::SetNewQuestion() {
  QuestionRef question = QuestionManager::Instance ? QuestionManager::Instance->GetQuestion() : nullptr;
  if (questionBoard) questionBoard->SetQuestion(std::move(question));
  if (player && player->animator) player->animator->Play("Think");
}

void RapidFireBehavior::OnCorrectAnswerSelected() {
  if (!isTicking) return;
  if (player) player->OnCorrectAnswer();
  if (QuestManager::Instance) {
    // One right answer counts towards two kinds of quest, those for questions of any level and
    // those for this level.
    QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_ANY);
    QuestManager::Instance->IncrementQuestProgress(1, Quest::Unit::QUESTIONS_RAPIDFIRE);
  }
  // The clock keeps running through this wait, so an answer, right or wrong, costs the player 1.6
  // of the 30 seconds before the next question comes.
  StartRoutine(_SetNewQuestionAfterDelay());
}

void RapidFireBehavior::OnWrongAnswerSelected() {
  if (!isTicking) return;
  if (player) player->OnWrongAnswer();
  StartRoutine(_SetNewQuestionAfterDelay());
}

platform::Routine RapidFireBehavior::_SetNewQuestionAfterDelay() {
  co_await platform::WaitForSeconds(setNewQuestionDelay);
  SetNewQuestion();
}

void RapidFireBehavior::OnTimeExpired() {
  for (const auto& ai : ais)
    if (ai) ai->canAnswer = false;
  // Cancels a next question still waiting, which would otherwise open the board again after the
  // Hide below. It has to come before the end routine is started, or that would be cancelled with
  // the rest and the level would not end.
  StopAllRoutines();
  if (questionBoard) questionBoard->Hide();
  StartRoutine(_EndLevelAfterDelay());
}

platform::Routine RapidFireBehavior::_EndLevelAfterDelay() {
  // Real time, so the result still comes if game time is slowed or stopped.
  co_await platform::WaitForSecondsRealtime(endLevelDelay);
  if (roundText) roundText->SetActive(false);
  if (timeBar) timeBar->SetActive(false);
  if (GameManager::Instance) GameManager::Instance->OnRapidFireLevelEnded();
}

void RapidFireBehavior::PlayConfetti() {
  for (const auto& cannon : confettiCannons)
    if (cannon) cannon->Play();
}

void RapidFireBehavior::OnRoundSettled(const RoundOutcome& outcome) {
  auto play = [](RapidFireContestant& contestant, const char* state) {
    if (contestant.animator) contestant.animator->Play(state);
  };
  if (outcome.playerWon) {
    if (player) {
      play(*player, "Victory");
      player->OnWinMatch();
    }
  } else if (player) {
    play(*player, "Defeat");
    player->OnLoseMatch();
  }
  // Counted as AiPositions counts them, so winningAi names the same contestant.
  int index = 0;
  for (const auto& ai : ais) {
    // Empty entries do not advance the index: with an empty entry followed by A and B, winningAi 1
    // means B, although B is third in the list.
    if (!ai) continue;
    // The index is looked at only when the player lost, so whatever winningAi holds after a
    // player's win crowns no one.
    if (!outcome.playerWon && index == outcome.winningAi) {
      play(*ai, "Victory");
      ai->OnWinMatch();
    } else {
      play(*ai, "Defeat");
      ai->OnLoseMatch();
    }
    ++index;
  }
}

std::optional<platform::Vec3> RapidFireBehavior::PlayerPosition() const {
  if (!player) return std::nullopt;
  return player->transform().position();
}

std::vector<platform::Vec3> RapidFireBehavior::AiPositions() const {
  std::vector<platform::Vec3> out;
  for (const auto& ai : ais)
    if (ai) out.push_back(ai->transform().position());
  return out;
}

}  // namespace quizdown
