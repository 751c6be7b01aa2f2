/*
 * Applies a speed surface to the runner that touches it and undoes it on leaving. Collisions and
 * triggers share Enter and Leave, which find the runner by its tag and write straight into its
 * public fields.
 */
#include "levels/dash/slower.h"

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/runner_lookup.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace quizdown {

namespace {

// Null for anything not tagged as a runner, or tagged but lacking the matching component; both
// callers then do nothing.
DashRunner* TaggedRunner(const platform::BoxCollider& other) {
  const platform::GameObject& runner = RunnerObject(other);
  if (runner.CompareTag("Player")) return RunnerOn<DashPlayerController>(other);
  if (runner.CompareTag("AI")) return RunnerOn<DashAiController>(other);
  return nullptr;
}

}  // namespace

void Slower::Enter(platform::BoxCollider& other, bool contact) {
  DashRunner* runner = TaggedRunner(other);
  if (!runner) return;
  if (sound && runner->gameObject().CompareTag("Player")) world().sound().Play(sound);
  // Assigned, not multiplied, so surfaces do not stack: the last one entered sets the pace. The
  // animator gets the same factor to keep the legs in step.
  runner->speedMultiplier = slowMultiplier;
  if (runner->animator) runner->animator->speed = slowMultiplier;
  runner->canMove = canMove;
  if (slowMultiplier < 1) runner->StartTiptoe();
  // An AI that runs onto a floor it may not leave keeps to its middle.
  if (contact && !canMove)
    if (auto* ai = dynamic_cast<DashAiController*>(runner)) ai->targetTransform = &transform();
}

void Slower::Leave(platform::BoxCollider& other) {
  DashRunner* runner = TaggedRunner(other);
  if (!runner) return;
  runner->speedMultiplier = 1;
  if (runner->animator) runner->animator->speed = 1;
  runner->canMove = true;
  runner->StopTiptoe();
}

}  // namespace quizdown
