/*
 * Runs an AI flyer's answers as a loop. StartRound opens it, each question starts a timed routine,
 * and either outcome fetches the next question, which starts the routine again. The loop ends once
 * canAnswer is cleared or no question comes. A right answer also feeds the score and the hat, both
 * kept by WindUpFlyer.
 */
#include "levels/windup/wind_up_ai_controller.h"

#include "match/ai_manager.h"
#include "match/opponent_play.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/log.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "questions/question_manager.h"

namespace quizdown {

int WindUpAiController::RightAnswerChance(int difficulty) {
  return OpponentPlayOf(LevelType::WINDUP).RightChance(difficulty);
}

void WindUpAiController::Start() {
  WindUpFlyer::Start();
  if (!rb) rb = gameObject().GetComponent<platform::Rigidbody>();
  playerName = AiManager::Instance ? AiManager::Instance->GetRandomUsername() : gameObject().name();
  if (playerName.empty()) playerName = gameObject().name();
  if (tPlayerName) tPlayerName->SetPlainText(playerName);
  const auto& table = CountryManager::staticCountries;
  if (!table.empty()) country = table[static_cast<size_t>(world().random().Range(0, static_cast<int>(table.size())))];
  if (flag) flag->flagSprite = country.flagSprite;
}

void WindUpAiController::StartRound() {
  canAnswer = true;
  GetNewQuestion();
}

void WindUpAiController::GetNewQuestion() {
  currentQuestion = QuestionManager::Instance ? QuestionManager::Instance->GetOpponentQuestion() : nullptr;
  Answer();
}

void WindUpAiController::Answer() {
  if (canAnswer) StartRoutine(_Delay());
}

platform::Routine WindUpAiController::_Delay() {
  // Only a given answer fetches the next question, so without one this AI stays idle until
  // StartRound is called again.
  if (!currentQuestion) {
    platform::Log::Error("No question!");
    co_return;
  }
  if (animator) animator->Play("Think");
  const OpponentPlay& play = OpponentPlayOf(LevelType::WINDUP);
  co_await platform::WaitForSeconds(world().random().Range(play.minThinkSeconds, play.maxThinkSeconds));
  // The round may have ended during the wait: an answer thought out after time-up must not score.
  if (!canAnswer) co_return;
  if (GetGoodAnswer())
    OnCorrectAnswer();
  else
    OnWrongAnswer();
}

// Rolls against the odds for the question's difficulty: at a chance of 70, rolls 0 to 69 are
// right. A chance of 0 never passes.
bool WindUpAiController::GetGoodAnswer() {
  const int roll = world().random().Range(0, 100);
  return currentQuestion && roll < RightAnswerChance(currentQuestion->difficulty);
}

void WindUpAiController::OnCorrectAnswer() {
  // The difficulty is read before GetNewQuestion replaces currentQuestion, and the score grows
  // before WindUpHat, which sizes the charge effect by it.
  levelScore += currentQuestion ? currentQuestion->difficulty : 0;
  if (animator) animator->Play("Yes");
  GetNewQuestion();
  WindUpHat();
}

void WindUpAiController::OnWrongAnswer() {
  if (animator) animator->Play("No");
  GetNewQuestion();
}

void WindUpAiController::WindUpHat() {
  WindUpFlyer::WindUpHat();
  StartRoutine(_StopTwistParticleAfter(twistParticleDur));
}

platform::Routine WindUpAiController::_StopTwistParticleAfter(float delay) {
  co_await platform::WaitForSeconds(delay);
  if (twistParticle) twistParticle->Stop();
}

}  // namespace quizdown
