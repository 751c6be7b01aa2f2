/*
 * Runs a loop of drawing a question, thinking and scoring: StartRound opens it, GetNewQuestion
 * hands over to the _Delay routine, and both outcomes draw again. canAnswer is the loop's switch,
 * tested before the thinking starts and again after it, so a contestant caught in mid-thought by
 * the time-up scores nothing. A missing question also ends the loop, since nothing after it draws
 * another.
 */
#include "levels/rapidfire/rapid_fire_ai_controller.h"

#include <cstddef>

#include "match/ai_manager.h"
#include "match/opponent_play.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "questions/question_manager.h"

namespace quizdown {

int RapidFireAiController::RightAnswerChance(int difficulty) {
  return OpponentPlayOf(LevelType::RAPIDFIRE).RightChance(difficulty);
}

void RapidFireAiController::Start() {
  playerName = AiManager::Instance ? AiManager::Instance->GetRandomUsername() : gameObject().name();
  if (tPlayerName) tPlayerName->SetPlainText(playerName);
  const auto& table = CountryManager::staticCountries;
  if (!table.empty()) country = table[static_cast<size_t>(world().random().Range(0, static_cast<int>(table.size())))];
  ShowFlag(country.flagSprite);
  currentScaleAmount = 1;
}

void RapidFireAiController::StartRound() {
  canAnswer = true;
  GetNewQuestion();
}

void RapidFireAiController::GetNewQuestion() {
  currentQuestion = QuestionManager::Instance ? QuestionManager::Instance->GetOpponentQuestion() : nullptr;
  Answer();
}

void RapidFireAiController::Answer() {
  if (canAnswer) StartRoutine(_Delay());
}

platform::Routine RapidFireAiController::_Delay() {
  if (!currentQuestion) {
    platform::Log::Error("No question!");
    co_return;
  }
  if (animator) animator->Play("Think");
  const OpponentPlay& play = OpponentPlayOf(LevelType::RAPIDFIRE);
  co_await platform::WaitForSeconds(world().random().Range(play.minThinkSeconds, play.maxThinkSeconds));
  if (!canAnswer) co_return;
  if (GetGoodAnswer())
    OnCorrectAnswer();
  else
    OnWrongAnswer();
}

bool RapidFireAiController::GetGoodAnswer() {
  // The roll is a whole number from 0 to 99, so a chance of 70 wins on 0 to 69 and a chance of 0
  // cannot win.
  const int roll = world().random().Range(0, 100);
  return roll < RightAnswerChance(currentQuestion ? currentQuestion->difficulty : 0);
}

void RapidFireAiController::OnCorrectAnswer() {
  ScoreRight();
  GetNewQuestion();
}

void RapidFireAiController::OnWrongAnswer() {
  // The draw is handed in as the callback because ScoreWrong returns early at score 0; the loop
  // has to go on in that case too.
  ScoreWrong([this] { GetNewQuestion(); });
}

}  // namespace quizdown
