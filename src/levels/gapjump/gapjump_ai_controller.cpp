/*
 * Drives an AI runner's answering at a gap. A segment hands over the question through
 * AnswerQuestion, and _Delay then waits a random think time and draws whether the answer is known.
 * A right draw jumps; a wrong one goes through RetryAnswer and Answer back into _Delay, so the
 * loop ends only with a right draw or a missing question.
 */
#include "levels/gapjump/gapjump_ai_controller.h"

#include <cstddef>

#include "match/ai_manager.h"
#include "match/opponent_play.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/services/log.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"

namespace quizdown {

int GapJumpAiController::RightAnswerChance(int difficulty) {
  return OpponentPlayOf(LevelType::GAPJUMP).RightChance(difficulty);
}

void GapJumpAiController::Start() {
  SetUpRunner();
  const std::string name = AiManager::Instance ? AiManager::Instance->GetRandomUsername() : gameObject().name();
  if (nameText) nameText->SetPlainText(name);
  const auto& table = CountryManager::staticCountries;
  // An empty table leaves the country at its default, and the flag is still set from it.
  if (!table.empty()) country = table[static_cast<size_t>(world().random().Range(0, static_cast<int>(table.size())))];
  if (flag) flag->flagSprite = country.flagSprite;
}

void GapJumpAiController::StartRound() {
  isRunning = true;
  hasStarted = true;
  if (animator) animator->Play("Run");
}

void GapJumpAiController::AnswerQuestion(QuestionRef question) {
  currentQuestion = std::move(question);
  StartRoutine(_Delay());
}

void GapJumpAiController::Answer() { StartRoutine(_Delay()); }

platform::Routine GapJumpAiController::_Delay() {
  if (!currentQuestion) {
    // Nothing to answer: this runner stays at the gap.
    platform::Log::Error("No question!");
    co_return;
  }
  const OpponentPlay& play = OpponentPlayOf(LevelType::GAPJUMP);
  co_await platform::WaitForSeconds(world().random().Range(play.minThinkSeconds, play.maxThinkSeconds));
  // The question is tested again because it is a member and may have changed during the wait.
  if (currentQuestion && GetGoodAnswer(*currentQuestion))
    Jump();
  else
    RetryAnswer();
}

bool GapJumpAiController::GetGoodAnswer(const Question& question) {
  // Draws 0 to 99, so a chance of 70 wins on 0 to 69, and a chance of 0 never wins.
  return world().random().Range(0, 100) < RightAnswerChance(question.difficulty);
}

void GapJumpAiController::RetryAnswer() {
  // The retry includes a fresh think time, so the next draw comes after 0.1 seconds plus that
  // wait.
  Invoke("Answer", retryDelay, [this] { Answer(); });
}

}  // namespace quizdown
