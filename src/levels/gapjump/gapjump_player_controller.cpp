/*
 * Sets the flags that let the player's runner move, and clears them at the finish or on a loss.
 */
#include "levels/gapjump/gapjump_player_controller.h"

#include "platform/animation/animator.h"
#include "platform/graphics/character_visual.h"
#include "platform/physics/rigidbody.h"

namespace quizdown {

void GapJumpPlayerController::Start() {
  SetUpRunner();
  if (CountryManager::myCountry) country = *CountryManager::myCountry;
  if (flag) flag->flagSprite = country.flagSprite;
}

void GapJumpPlayerController::StartRound() {
  hasStarted = true;
  canMove = true;
  isRunning = true;
  if (animator) animator->Play("Run");
}

void GapJumpPlayerController::FinishedLevel() { isRunning = false; }

void GapJumpPlayerController::OnLostRound() {
  canMove = false;
  // With canMove false, FixedUpdate returns before touching the velocity, so the last running
  // speed would carry on unless zeroed here.
  if (rb) rb->velocity = platform::Vec3(0);
}

}  // namespace quizdown
