#pragma once
#include "platform/math.h"
#include "platform/ref.h"
#include "questions/question.h"
#include "sim/level_bot.h"

namespace quizdown {

class WindUpBehavior;

// Reads the question on the dial board, picks an answer, presses on the arrow and sweeps round the
// dial's centre to the answer's zone, holds a moment and lets go. A wrong answer is tried again.
class WindUpBot : public LevelBot {
 public:
  static constexpr int sweepSteps = 3;      // the turn is made in this many glides along the circle
  static constexpr int holdFrames = 4;      // frames the finger rests on the zone before it lets go
  static constexpr float readSeconds = 0.8f;  // at most this much more than the reaction delay to read

  explicit WindUpBot(LevelKind& round);
  void Play(BotTurn& turn) override;

 private:
  void StartTurn(BotTurn& turn);
  platform::Vec2 ScreenAt(BotTurn& turn, float yawDegrees) const;

  platform::Ref<WindUpBehavior> round_;
  QuestionRef question_;   // the question it is answering
  double actAt_ = 0;       // game time at which it begins its next turn
  bool turning_ = false;
  int step_ = 0;           // glides made of this turn
  float fromYaw_ = 0, toYaw_ = 0;
  int held_ = 0;
};

}  // namespace quizdown
