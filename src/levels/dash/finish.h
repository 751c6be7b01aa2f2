#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class BoxCollider;
class ParticleEffect;
}  // namespace platform

namespace quizdown {

// What the finish line needs of the gap-jump runners, which share it with the dash course; the gap-jump
// player and AI runner components implement these.
class GapJumpFinishPlayer {
 public:
  virtual ~GapJumpFinishPlayer() = default;
  virtual void FinishedLevel() = 0;
};
class GapJumpFinishAi {
 public:
  virtual ~GapJumpFinishAi() = default;
  virtual platform::Animator* FinishAnimator() = 0;
  // Sets the runner's movementSpeed.
  virtual void SetMovementSpeed(float speed) = 0;
};

// The finish line of the dash and gap-jump courses: ends the round when the player crosses it and, from
// the third AI on, each time another AI crosses it.
class Finish : public platform::Component {
 public:
  std::vector<platform::Ref<platform::ParticleEffect>> confettiCannons;  // template data
  int howManyAisHaveFinished = 0;

  static constexpr float minAiStopDelay = 0.2f;  // game seconds after crossing
  static constexpr float maxAiStopDelay = 0.45f;
  static constexpr int aisFinishedBeforeJudging = 2;  // the next one to cross asks the director

  void OnTriggerEnter(platform::BoxCollider& other) override;

 private:
  void PlayConfetti();
  // An AI that crossed: after a short run-out it celebrates and stops.
  platform::Routine _StopAi(platform::Ref<platform::Component> runner);
  void CountAi(bool dash);
};

}  // namespace quizdown
