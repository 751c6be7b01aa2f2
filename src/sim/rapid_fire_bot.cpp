/*
 * Answers each question in two stages: Choose picks a button and a moment when a new question
 * shows, and Play taps once that moment has come. The pick waits in fields between the two, so
 * answered_ starts out true to keep Play from tapping before the first Choose.
 */
#include "sim/rapid_fire_bot.h"

#include <cstddef>

#include "levels/rapidfire/rapid_fire_behavior.h"
#include "levels/rapidfire/rapid_fire_question_board.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "sim/bot_hand.h"

namespace quizdown {

// Another level kind gives null here, and Play then does nothing.
RapidFireBot::RapidFireBot(LevelKind& round) : round_(dynamic_cast<RapidFireBehavior*>(&round)) {}

void RapidFireBot::Play(BotTurn& turn) {
  RapidFireBehavior* round = round_.Get();
  RapidFireQuestionBoard* board = round ? round->questionBoard.Get() : nullptr;
  if (!board || turn.world.time().timeScale == 0) return;
  // A question counts as new when the board comes up, or shows another one while up.
  const bool showing = board->isShowing;
  if (showing && (!wasShowing_ || board->currentQuestion != question_)) {
    question_ = board->currentQuestion;
    Choose(turn);
  }
  wasShowing_ = showing;
  if (answered_ || !showing || !round->isTicking || turn.world.time().time < answerAt_) return;
  if (!turn.hand.idle()) return;
  const auto slot = static_cast<size_t>(pick_);
  // A negative pick becomes a huge size_t, so this one test covers both ends.
  if (slot >= board->answerButtons.size() || !board->answerButtons[slot]) return;
  // Waits while the board is still sliding in under the finger.
  if (!turn.hand.TapWhenReachable(*board->answerButtons[slot], 0)) return;
  // Set only once the tap is taken; until then the next frame tries again.
  answered_ = true;
  ++turn.tally.answered;
  if (pickIsRight_) ++turn.tally.right;
}

void RapidFireBot::Choose(BotTurn& turn) {
  const RapidFireQuestionBoard& board = *round_->questionBoard;
  const int count = static_cast<int>(board.answerTexts.size());
  int right = -1;
  if (question_)
    for (int i = 0; i < count; ++i) {
      const auto& text = board.answerTexts[static_cast<size_t>(i)];
      if (text && text->PlainText() == question_->GetCorrectAnswer()) right = i;
    }
  pick_ = PickAnswer(turn.world.random(), count, right, turn.choices);
  pickIsRight_ = pick_ == right;
  answered_ = false;
  // Drawn after the pick from the same random stream, so swapping the two would change what a seed
  // plays. A question seen at 10.0 with a draw of 1.2 is tapped from 11.2 on.
  answerAt_ = turn.world.time().time + turn.world.random().Range(minAnswerDelay, maxAnswerDelay);
}

}  // namespace quizdown
