#pragma once
#include "levels/dash/finish.h"
#include "levels/gapjump/gapjump_runner.h"
#include "questions/question.h"

namespace platform {
class MeshRenderer;
class WorldText;
}  // namespace platform

namespace quizdown {

// An AI runner of a gap-jump level: stopped at a gap it thinks for a while, then knows the answer with
// odds that fall with the question's difficulty, and jumps, or thinks again.
class GapJumpAiController : public GapJumpRunner, public GapJumpFinishAi {
 public:
  static constexpr float retryDelay = 0.1f;  // game seconds between a wrong try and the next

  // Scene data.
  platform::Ref<platform::Transform> targetTransform;
  platform::Ref<platform::MeshRenderer> colorRenderer;
  platform::Ref<platform::WorldText> nameText;
  std::string runAnim;
  QuestionRef currentQuestion;  // the gap's question, set by the segment

  void Start() override;

  void StartRound();
  // Sets the question and starts thinking about it (what a segment does to a runner that reaches it).
  void AnswerQuestion(QuestionRef question);
  // Thinks about currentQuestion again.
  void Answer();

  // Out of 100 draws, how many know the answer at this difficulty (1 to 3; any other never).
  static int RightAnswerChance(int difficulty);

  platform::Animator* FinishAnimator() override { return animator.Get(); }
  void SetMovementSpeed(float speed) override { movementSpeed = speed; }

 private:
  platform::Routine _Delay();
  bool GetGoodAnswer(const Question& question);
  void RetryAnswer();
};

}  // namespace quizdown
