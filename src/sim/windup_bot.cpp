#include "sim/windup_bot.h"

#include <cmath>

#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_question_board_behavior.h"
#include "platform/camera/camera.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "sim/bot_hand.h"

namespace quizdown {

namespace {

constexpr float kGripRadius = 1.2f;  // how far from the dial's centre the finger presses, world units

float YawTowards(const platform::Vec3& from, const platform::Vec3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * 180.0f / 3.14159265f;
}

// The signed turn from one yaw to another, the short way round.
float Turn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

WindUpBot::WindUpBot(LevelKind& round) : round_(dynamic_cast<WindUpBehavior*>(&round)) {}

platform::Vec2 WindUpBot::ScreenAt(BotTurn& turn, float yawDegrees) const {
  const WindUpQuestionBoardBehavior& board = *round_->questionBoard;
  const platform::Vec3 centre = board.arrowParent->position();
  const float r = yawDegrees * 3.14159265f / 180.0f;
  const platform::Vec3 point = centre + platform::Vec3(std::sin(r), 0, std::cos(r)) * kGripRadius;
  platform::Camera* camera = platform::Camera::Main(turn.world);
  return camera ? camera->WorldToScreenPoint(point) : platform::Vec2(0);
}

void WindUpBot::Play(BotTurn& turn) {
  BotHand& hand = turn.hand;
  WindUpQuestionBoardBehavior* board = round_ ? round_->questionBoard.Get() : nullptr;
  if (!board || !board->arrowParent || turn.world.time().timeScale == 0) return;
  if (!board->isShowing || !board->canCheckAnswer || !board->currentQuestion) {
    hand.Release();
    turning_ = false;
    return;
  }
  const double now = turn.world.time().time;
  if (board->currentQuestion != question_) {
    // A new question: read it first.
    question_ = board->currentQuestion;
    actAt_ = now + turn.choices.reactionDelay + turn.world.random().Range(0.0f, readSeconds);
    turning_ = false;
    return;
  }
  if (!turning_) {
    if (now >= actAt_ && hand.idle()) StartTurn(turn);
    return;
  }
  if (!hand.holding()) return;
  if (step_ < sweepSteps) {
    ++step_;
    hand.MoveTo(ScreenAt(turn, fromYaw_ + Turn(fromYaw_, toYaw_) * static_cast<float>(step_) / sweepSteps));
    return;
  }
  // On the zone: let the tip settle into it, then let go. A wrong answer leaves the board up: try again.
  if (++held_ < holdFrames) return;
  hand.Release();
  turning_ = false;
  actAt_ = now + turn.choices.reactionDelay;
}

void WindUpBot::StartTurn(BotTurn& turn) {
  WindUpQuestionBoardBehavior& board = *round_->questionBoard;
  const int count = static_cast<int>(board.answerTexts.size());
  const int pick = PickAnswer(turn.world.random(), count, board.currentCorrectAnswerIndex, turn.choices);
  if (pick < 0 || pick >= count || !board.answerTexts[static_cast<size_t>(pick)]) return;
  ++turn.tally.answered;
  if (pick == board.currentCorrectAnswerIndex) ++turn.tally.right;
  const platform::Vec3 centre = board.arrowParent->position();
  fromYaw_ = board.arrowParent->eulerAngles().y;  // press on the arrow, so the dial turns with the finger
  toYaw_ = YawTowards(centre, board.answerTexts[static_cast<size_t>(pick)]->transform().position());
  turn.hand.Drag(ScreenAt(turn, fromYaw_), ScreenAt(turn, fromYaw_));
  turning_ = true;
  step_ = 0;
  held_ = 0;
}

}  // namespace quizdown
