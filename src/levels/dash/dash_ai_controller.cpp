/*
 * Drives a computer runner through a dash course: physics steps carry it forward, while a timed
 * routine picks the door it drifts towards. Start prepares its name and flag, but nothing moves
 * before StartRound. AnswerQuestion only launches the routine, whose choice reaches FixedUpdate
 * through targetTransform; while that is empty, the runner keeps its lane.
 */
#include "levels/dash/dash_ai_controller.h"

#include <cmath>
#include <cstddef>

#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "match/ai_manager.h"
#include "match/opponent_play.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/log.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "questions/question_manager.h"

namespace quizdown {

namespace {
// The door whose x is nearest: where a runner goes that has nothing to answer, so it never meets a post.
platform::Transform* NearestDoor(const DoorsBehavior& dm, float x) {
  platform::Transform* nearest = nullptr;
  float best = 0;
  for (const auto& door : dm.doors) {
    if (!door) continue;
    const float distance = std::abs(door->transform().position().x - x);
    // Strictly nearer, so on a tie the door earlier in the list stays.
    if (!nearest || distance < best) {
      nearest = &door->transform();
      best = distance;
    }
  }
  return nearest;
}
}  // namespace

int DashAiController::RightDoorChance(int difficulty) {
  return OpponentPlayOf(LevelType::DASH).RightChance(difficulty);
}

void DashAiController::Start() {
  SetUpRunner();
  std::string name = AiManager::Instance ? AiManager::Instance->GetRandomUsername() : std::string();
  if (name.empty()) name = gameObject().name();  // no provider, or one without names
  if (nameText) nameText->SetPlainText(name);
  const auto& table = CountryManager::staticCountries;
  if (!table.empty()) {
    const int pick = world().random().Range(0, static_cast<int>(table.size()));
    country = table[static_cast<size_t>(pick)];
  }
  ShowFlag();
}

void DashAiController::StartRound() {
  canMove = true;
  hasStarted = true;
  if (animator) animator->Play("Run");
}

void DashAiController::FixedUpdate() {
  if (!hasStarted) return;
  const float dt = world().time().fixedDeltaTime;
  if (rb) {
    const platform::Vec3 v = rb->velocity;
    // Only z is overwritten, so falling and sideways motion from the physics carry on.
    rb->velocity = {v.x, v.y, movementSpeed * dt * speedMultiplier};
  }
  if (!targetTransform) return;
  platform::Vec3 p = transform().position();
  const platform::Vec3 target = targetTransform->position();
  const float step = sideSpeed * dt;
  const float dx = target.x - p.x;
  // The last step lands exactly on the target, or the runner would swing around it. At sideSpeed 8
  // and a physics step of 0.02 s, each step covers 0.16 units.
  p.x = std::abs(dx) <= step ? target.x : p.x + (dx > 0 ? step : -step);
  transform().SetPosition(p);
  // Matching x alone does not end the steering: z must be close too, so the lane is held on the
  // way to the door.
  if (std::abs(target.x - p.x) <= targetReachedDistance && std::abs(target.z - p.z) <= targetReachedDistance)
    targetTransform.Reset();
}

void DashAiController::AnswerQuestion(QuestionRef question, DoorsBehavior& dm) {
  StartRoutine(_AnswerQuestion(std::move(question), platform::Ref<DoorsBehavior>(&dm)));
}

platform::Routine DashAiController::_AnswerQuestion(QuestionRef question, platform::Ref<DoorsBehavior> dm) {
  const OpponentPlay& play = OpponentPlayOf(LevelType::DASH);
  co_await platform::WaitForSeconds(world().random().Range(play.minThinkSeconds, play.maxThinkSeconds));
  // The segment may be destroyed during the wait, so the Ref is tested before use.
  if (!dm) co_return;
  if (!question || !QuestionManager::Instance) {
    targetTransform = NearestDoor(*dm, transform().position().x);
    co_return;
  }
  const int roll = world().random().Range(0, 100);
  // Rolls run from 0 to 99: a chance of 70 would accept 0 to 69, and a chance of 0 accepts none.
  const bool right = roll < RightDoorChance(question->difficulty);
  QuestionManager& bank = *QuestionManager::Instance;
  const platform::Ref<DoorObject> door = right ? bank.GetGoodDoor(*dm, *question) : bank.GetBadDoor(*dm, *question);
  if (door)
    targetTransform = &door->transform();
  else
    targetTransform = NearestDoor(*dm, transform().position().x);
}

}  // namespace quizdown
