#include "levels/dash/dash_player_controller.h"

#include <algorithm>
#include <cmath>

#include "levels/dash/doors_behavior.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace quizdown {

void DashPlayerController::Start() {
  SetUpRunner();
  if (CountryManager::myCountry) country = *CountryManager::myCountry;
  ShowFlag();
  positions.clear();
}

void DashPlayerController::StartRound() {
  canMove = true;
  hasStarted = true;
  detectMouseInput = true;
  if (animator) animator->Play("Run");
}

void DashPlayerController::Update() {
  if (!hasStarted) return;
  const platform::Input& input = world().input();
  if (!mouseDown && input.GetPointerDown()) {
    StopGlide();
    mouseDown = true;
    mouseDownPos = input.pointerPosition();
    mouseDownX = transform().localPosition().x;
  }
  if (!mouseDown) return;
  if (input.GetPointerUp()) {
    mouseDown = false;
    // Locked before the doors the runner is taking its lane: a glide would pull it off the lane's middle.
    if (detectMouseInput) glide_ = StartRoutine(_StopXMovement());
  } else if (detectMouseInput) {
    const float halfRange = xDragRange / 2;
    const float drag = platform::ScreenToCanvas(world(), input.pointerPosition() - mouseDownPos).x;
    const float d = std::clamp(drag, -halfRange, halfRange);
    // The target is relative to where the runner was at the press: half the range crosses the track.
    targetX = std::clamp(mouseDownX + d / halfRange * (maxX - minX), minX, maxX);
  }
}

platform::Routine DashPlayerController::_StopXMovement() {
  const float start = targetX;
  const float end = (targetX + transform().position().x) / 2;
  float clock = 0;
  while (clock < xMovementStopDur) {
    targetX = start + (end - start) * clock / xMovementStopDur;
    co_await platform::NextFrame();
    clock += world().time().deltaTime;
  }
  targetX = end;
  glide_ = 0;
}

void DashPlayerController::StopGlide() {
  if (glide_) StopRoutine(glide_);
  glide_ = 0;
}

void DashPlayerController::FixedUpdate() {
  if (!hasStarted || hasLost) return;
  const float dt = world().time().fixedDeltaTime;
  platform::Vec3 p = transform().position();
  const float pull = detectMouseInput ? 1.0f : xSnapMultiplier;
  const float t = std::clamp(pull * dt * xMovementSpeedMulitplier, 0.0f, 1.0f);
  p.x += (targetX - p.x) * t;
  p.z += zMovementSpeed * dt * speedMultiplier;
  if (rb)
    rb->MovePosition(p);
  else
    transform().SetPosition(p);
  const bool fast = speedMultiplier > dashEffectMinMultiplier;
  if (dashEffect && dashEffect->activeSelf() != fast) dashEffect->SetActive(fast);
}

void DashPlayerController::OnTriggerEnter(platform::BoxCollider& other) {
  platform::GameObject& volume = other.gameObject();
  if (volume.CompareTag("DashEnableMove")) {
    detectMouseInput = true;
    // A press held through the doors steers on from here: measured from its old start, the target
    // would jump back to where the finger had dragged it before the lock.
    if (mouseDown) {
      mouseDownPos = world().input().pointerPosition();
      mouseDownX = transform().localPosition().x;
    }
    if (const auto* segment = volume.GetComponentInParent<DoorsBehavior>())
      doorsForThisQuestion = static_cast<int>(segment->doors.size());
  } else if (volume.CompareTag("DashDisableMove")) {
    StopGlide();
    detectMouseInput = false;
    SnapToLane();
  }
}

void DashPlayerController::SnapToLane() {
  const auto& lanes = doorsForThisQuestion == 4 ? positions_4Door
                      : doorsForThisQuestion == 3 ? positions_3Door
                                                  : positions_2Door;
  positions.assign(lanes.begin(), lanes.end());
  const float x = transform().position().x;
  const platform::Transform* nearest = nullptr;
  float best = 0;
  for (const auto& marker : positions) {
    if (!marker) continue;
    const float distance = std::abs(marker->position().x - x);
    // Strictly closer only: on a tie the earlier marker keeps the lane.
    if (!nearest || distance < best) {
      nearest = marker.Get();
      best = distance;
    }
  }
  if (nearest) targetX = nearest->position().x;
}

void DashPlayerController::OnLostRound() {
  hasLost = true;
  if (rb) rb->velocity = platform::Vec3(0);
}

}  // namespace quizdown
