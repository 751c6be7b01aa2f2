/*
 * Handles runners crossing the line for two kinds of course, told apart by the component found on
 * the runner. A player ends the level at once and sets off the confetti. An AI is counted
 * immediately but stopped by a routine a moment later, so the director may be called while that AI
 * is still running.
 */
#include "levels/dash/finish.h"

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/runner_lookup.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/world.h"

namespace quizdown {

void Finish::OnTriggerEnter(platform::BoxCollider& other) {
  const platform::GameObject& runner = RunnerObject(other);
  if (runner.CompareTag("Player")) {
    if (auto* dash = RunnerOn<DashPlayerController>(other)) {
      dash->speedMultiplier = 0;
      if (GameManager::Instance) GameManager::Instance->OnDashLevelEnded();
      PlayConfetti();
    } else if (auto* gap = RunnerOn<GapJumpFinishPlayer>(other)) {
      gap->FinishedLevel();
      if (GameManager::Instance) GameManager::Instance->OnGapJumpLevelEnded();
      PlayConfetti();
    }
  } else if (runner.CompareTag("AI")) {
    if (auto* dash = RunnerOn<DashAiController>(other)) {
      StartRoutine(_StopAi(platform::Ref<platform::Component>(dash)));
      CountAi(true);
    } else if (auto* gap = RunnerOn<GapJumpFinishAi>(other)) {
      // GapJumpFinishAi is not a Component, so the cast crosses over to the component side of the
      // same object, which a Ref can hold.
      StartRoutine(_StopAi(platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(gap))));
      CountAi(false);
    }
  }
}

void Finish::CountAi(bool dash) {
  ++howManyAisHaveFinished;
  // The count is raised first: the first two AIs return here, the third makes it 3 > 2 and reaches
  // the director, as does each later one.
  if (howManyAisHaveFinished <= aisFinishedBeforeJudging || !GameManager::Instance) return;
  if (dash)
    GameManager::Instance->OnDashLevelEnded();
  else
    GameManager::Instance->OnGapJumpLevelEnded();
}

platform::Routine Finish::_StopAi(platform::Ref<platform::Component> runner) {
  co_await platform::WaitForSeconds(world().random().Range(minAiStopDelay, maxAiStopDelay));
  // The runner may have been destroyed during the wait; the Ref then tests false.
  if (!runner) co_return;
  if (auto* dash = dynamic_cast<DashAiController*>(runner.Get())) {
    if (dash->animator) dash->animator->Play("Victory");
    dash->speedMultiplier = 0;
  } else if (auto* gap = dynamic_cast<GapJumpFinishAi*>(runner.Get())) {
    if (platform::Animator* animator = gap->FinishAnimator()) animator->Play("Victory");
    gap->SetMovementSpeed(0);
  }
}

void Finish::PlayConfetti() {
  for (auto& cannon : confettiCannons)
    if (cannon) cannon->Play();
}

}  // namespace quizdown
