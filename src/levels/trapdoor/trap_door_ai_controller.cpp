/*
 * Walks a computer-run contestant from its wait to a chosen spot. The round hands over the
 * question and calls StartThinking; a routine waits, then SetRunTarget asks TrapDoorsBehavior for
 * a position and FixedUpdate moves there step by step. Two things gate the walk: canMove, raised
 * by the round and cleared on arrival or in the fall zone, and a runTargetPos other than (0, 0,
 * 0).
 */
#include "levels/trapdoor/trap_door_ai_controller.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "levels/trapdoor/trap_doors_behavior.h"
#include "match/ai_manager.h"
#include "match/opponent_play.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/physics/box_collider.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"

namespace quizdown {

namespace {

// The way from `from` to `to` on the ground plane: a contestant walks across the doors and leaves its
// height to physics, so one whose door drops while it runs still falls.
platform::Vec3 Across(const platform::Vec3& from, const platform::Vec3& to) { return {to.x - from.x, 0, to.z - from.z}; }

}  // namespace

void TrapDoorAiController::Start() {
  playerName = AiManager::Instance ? AiManager::Instance->GetRandomUsername() : gameObject().name();
  if (tPlayerName) tPlayerName->SetPlainText(playerName);
  const auto& table = CountryManager::staticCountries;
  if (!table.empty()) country = table[static_cast<size_t>(world().random().Range(0, static_cast<int>(table.size())))];
  if (flag) flag->flagSprite = country.flagSprite;
  moveSpeed = world().random().Range(moveSpeedRange.x, moveSpeedRange.y);
}

void TrapDoorAiController::SetQuestion(QuestionRef question) {
  currentQuestion = std::move(question);
  StartThinking();
}

void TrapDoorAiController::StartThinking() {
  StartRoutine(_ThinkFor(world().random().Range(thinkDurRange.x, thinkDurRange.y)));
}

platform::Routine TrapDoorAiController::_ThinkFor(float delay) {
  if (animator) animator->Play("Think");
  co_await platform::WaitForSeconds(delay);
  // Range leaves out its upper bound, so with a rightOneIn of 3 the draw is 0, 1 or 2, and only 0
  // sends it to the right door.
  SetRunTarget(world().random().Range(0, OpponentPlayOf(LevelType::TRAPDOOR).rightOneIn) == 0);
}

void TrapDoorAiController::SetRunTarget(bool correct) {
  TrapDoorsBehavior* round = TrapDoorsBehavior::Instance.Get();
  if (!round) return;
  runTargetPos = correct ? round->GetRandomCorrectRunTargetPosition() : round->GetRandomWrongTargetPosition();
  const platform::Vec3 way = Across(transform().position(), runTargetPos);
  // At zero length there is no direction to face, so the old rotation stays.
  if (glm::dot(way, way) > 0) transform().SetRotation(platform::VirtualCamera::LookRotation(way));
  if (animator) animator->Play("Run");
}

void TrapDoorAiController::FixedUpdate() {
  if (!canMove || runTargetPos == platform::Vec3(0)) return;
  const platform::Vec3 at = transform().position();
  const platform::Vec3 way = Across(at, runTargetPos);
  const float distance = glm::length(way);
  const float step = moveSpeed * world().time().fixedDeltaTime;
  // The last step lands on the target instead of passing it, which also keeps a zero distance out
  // of the division. With 0.5 to go and a step of 0.1, the move is a fifth of the way; the height
  // is left as it was.
  transform().SetPosition(distance <= step ? platform::Vec3(runTargetPos.x, at.y, runTargetPos.z) : at + way * (step / distance));
  if (glm::length(Across(transform().position(), runTargetPos)) <= reachTargetRange) OnReachedRunTarget();
}

// Clearing canMove ends the walk in FixedUpdate, so Idle is started once and not again at every
// step.
void TrapDoorAiController::OnReachedRunTarget() {
  if (animator) animator->Play("Idle");
  canMove = false;
}

void TrapDoorAiController::OnTriggerEnter(platform::BoxCollider& other) {
  if (!other.gameObject().CompareTag("FallHitbox")) return;
  canMove = false;
  hasLost = true;
}

void TrapDoorAiController::OnWin() { world().tweens().Scale(transform(), scaleUpTo, scaleUpDur); }

}  // namespace quizdown
