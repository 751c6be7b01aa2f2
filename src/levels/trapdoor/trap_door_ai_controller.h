#pragma once
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "questions/question.h"
#include "state/country.h"

namespace platform {
class Animator;
class BoxCollider;
class CharacterVisual;
class WorldText;
}  // namespace platform

namespace quizdown {

// An AI contestant of a trap-door round: thinks for a while, then runs to a spot on a door, the right one
// one time in three whatever the question (its kind's OpponentPlay), and stands there. It falls with its door like anyone.
class TrapDoorAiController : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::CharacterVisual> flag;
  platform::Ref<platform::WorldText> tPlayerName;
  platform::Vec2 moveSpeedRange{3, 4};   // world units a second (min, max)
  platform::Vec2 thinkDurRange{1, 5};    // game seconds (min, max)

  bool canMove = false;  // set by the round; cleared on reaching the run target or falling
  bool hasLost = false;  // entered the fall zone
  std::string playerName;
  Country country;
  platform::Vec3 runTargetPos{0};  // (0, 0, 0): no target yet
  QuestionRef currentQuestion;     // held, never consulted: the door is a one-in-three guess
  float moveSpeed = 0;             // drawn at creation

  static constexpr float reachTargetRange = 0.2f;
  static constexpr float scaleUpTo = 2.0f;
  static constexpr float scaleUpDur = 1.92f;  // game seconds

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::BoxCollider& other) override;

  void StartRound() { canMove = true; }
  void SetQuestion(QuestionRef question);
  void StartThinking();
  void OnWin();

 private:
  platform::Routine _ThinkFor(float delay);
  void SetRunTarget(bool correct);
  void OnReachedRunTarget();
};

}  // namespace quizdown
