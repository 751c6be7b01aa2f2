#pragma once
#include "levels/dash/dash_runner.h"
#include "platform/routine.h"
#include "questions/question.h"

namespace platform {
class Transform;
class WorldText;
}  // namespace platform

namespace quizdown {

class DoorsBehavior;

// An AI runner of a dash level: runs forward at a steady speed and, after a random thinking time on
// entering each segment, steers sideways to a door, the right one with odds that fall with the question's
// difficulty.
class DashAiController : public DashRunner {
 public:
  // Scene data. Forward velocity is movementSpeed x physics step x speedMultiplier.
  float movementSpeed = 400;
  float sideSpeed = 8;  // world units a second
  platform::Ref<platform::Transform> targetTransform;  // steered towards sideways; empty: straight on
  platform::Ref<platform::WorldText> nameText;

  static constexpr float targetReachedDistance = 0.05f;

  void Start() override;
  void FixedUpdate() override;

  void StartRound() override;
  // Called by a segment when this runner enters it: think, then head for a door.
  void AnswerQuestion(QuestionRef question, DoorsBehavior& dm);
  void SetTransform(platform::Transform* t) { targetTransform = t; }

  // Out of 100 draws, how many pick the right door at this difficulty (1 to 3; any other never).
  static int RightDoorChance(int difficulty);

 private:
  platform::Routine _AnswerQuestion(QuestionRef question, platform::Ref<DoorsBehavior> dm);
};

}  // namespace quizdown
