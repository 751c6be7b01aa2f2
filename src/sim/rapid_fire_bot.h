#pragma once
#include "platform/ref.h"
#include "questions/question.h"
#include "sim/level_bot.h"

namespace quizdown {

class RapidFireBehavior;

// Taps an answer button of the final's board for every question dealt, after reading it for a while:
// the right one with the bot's skill, any one when guessing.
class RapidFireBot : public LevelBot {
 public:
  static constexpr float minAnswerDelay = 0.8f;  // game seconds from a question showing to the tap
  static constexpr float maxAnswerDelay = 2.5f;

  explicit RapidFireBot(LevelKind& round);
  void Play(BotTurn& turn) override;

 private:
  void Choose(BotTurn& turn);

  platform::Ref<RapidFireBehavior> round_;
  QuestionRef question_;  // the question being answered
  bool wasShowing_ = false;
  bool answered_ = true;
  int pick_ = 0;
  bool pickIsRight_ = false;
  double answerAt_ = 0;  // game time
};

}  // namespace quizdown
