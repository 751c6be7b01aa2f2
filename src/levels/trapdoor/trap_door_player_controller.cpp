#include "levels/trapdoor/trap_door_player_controller.h"

#include <algorithm>
#include <cmath>

#include "levels/trapdoor/trap_doors_behavior.h"
#include "match/game_manager.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/camera/virtual_camera.h"
#include "platform/debug_overlay.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/pointer_event.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"
#include "presentation/verdict_mark.h"

namespace quizdown {

namespace {

constexpr float kZeroDrag = 1e-10f;  // squared pixels: a drag shorter than this has no direction

std::string VectorText(const platform::Vec3& v) {
  return "(" + platform::FormatF2(v.x) + ", " + platform::FormatF2(v.y) + ", " + platform::FormatF2(v.z) + ")";
}

}  // namespace

void TrapDoorPlayerController::Start() {
  if (flag && CountryManager::myCountry) flag->flagSprite = CountryManager::myCountry->flagSprite;
  // A body assigned beforehand is kept; the one on this object is the fallback.
  if (!rb) rb = gameObject().GetComponent<platform::Rigidbody>();
}

void TrapDoorPlayerController::Update() {
  if (hasWon) return;
  const float dt = world().time().deltaTime;
  if (steering() && currentMoveDirection != platform::Vec3(0)) {
    const platform::Quat facing = platform::VirtualCamera::LookRotation(currentMoveDirection);
    transform().SetRotation(glm::slerp(transform().rotation(), facing, std::min(1.0f, rotateSpeed * dt)));
  }
  if (animator) {
    // A state already playing goes on rather than starting over every frame.
    const bool running = currentMoveSpeed >= minMoveSpeedThresholdForAnimation;
    const char* state = running ? "Run" : "Idle";
    if (animator->currentState() != state) animator->Play(state);
    animator->speed = running && maxMoveSpeed > 0 ? currentMoveSpeed / maxMoveSpeed : 1.0f;
  }
  // A press is followed at any time, so a finger held down through the intro steers from where it landed
  // once the round starts; it drives the contestant only while the round lets it move.
  const platform::Input& input = world().input();
  if (mouseDown) {
    if (input.GetPointerUp())
      Lift();
    else if (steering())
      DragTo(input.pointerPosition());
  } else if (input.GetPointerDown()) {
    Press(input.pointerPosition());
  }
}

void TrapDoorPlayerController::LateUpdate() {
  platform::DebugOverlay& overlay = world().debugOverlay();
  if (!showDebugGui || !overlay.shown) return;
  const platform::Vec2 size{debugLineWidth, debugLineHeight};
  overlay.Label({0, debugLineTop}, size, "currentMoveDirection: " + VectorText(currentMoveDirection));
  overlay.Label({0, debugLineTop + debugLineStep}, size, "currentMoveSpeed: " + platform::FormatF2(currentMoveSpeed));
}

void TrapDoorPlayerController::Press(platform::Vec2 pointer) {
  mouseDown = true;
  mouseDownPos = pointer;
}

void TrapDoorPlayerController::Lift() {
  // The direction stays, so the contestant keeps facing where it walked.
  currentMoveSpeed = 0;
  mouseDown = false;
}

void TrapDoorPlayerController::DragTo(platform::Vec2 pointer) {
  const platform::Vec2 d = pointer - mouseDownPos;
  const float squared = glm::dot(d, d);
  // A pointer back on its anchor halts the contestant, and returning here keeps the division below
  // away from a length of 0.
  if (squared < kZeroDrag) {
    currentMoveDirection = platform::Vec3(0);
    currentMoveSpeed = 0;
    return;
  }
  const float length = std::sqrt(squared);
  // Sideways on the screen becomes x and upward becomes z, at length 1, leaving the strength to
  // the speed. A drag of (30, 40) pixels has length 50 and gives (0.6, 0, 0.8).
  currentMoveDirection = {d.x / length, 0, d.y / length};
  // Measured in canvas units, a drag is as strong on a dense phone screen as in a desktop window.
  const float units = platform::ScreenToCanvas(world(), {length, 0}).x;
  // Speed grows evenly with the drag: a quarter of maxSpeedDragDistance gives a quarter of
  // maxMoveSpeed, and anything beyond the full distance gives no more. A distance of 0 or less
  // makes any drag run at full speed.
  const float share = maxSpeedDragDistance > 0 ? std::clamp(units / maxSpeedDragDistance, 0.0f, 1.0f) : 1.0f;
  currentMoveSpeed = maxMoveSpeed * share;
}

void TrapDoorPlayerController::OnPointerDown(const platform::PointerEvent& event) { Press(event.position); }
void TrapDoorPlayerController::OnDrag(const platform::PointerEvent& event) {
  if (steering()) DragTo(event.position);
}
void TrapDoorPlayerController::OnPointerUp(const platform::PointerEvent&) { Lift(); }

void TrapDoorPlayerController::FixedUpdate() {
  if (hasWon || !rb) return;
  if (canMove) {
    const float dt = world().time().fixedDeltaTime;
    // Set afresh every step: the downward part is a steady fall speed, not an acceleration.
    rb->velocity = currentMoveDirection * currentMoveSpeed * dt + world().physics().gravity * dt * gravityMultiplier;
  } else {
    // Cleared every step while movement is off, so pushes and spin do not build up.
    rb->angularVelocity = platform::Vec3(0);
    rb->velocity = platform::Vec3(0);
  }
}

void TrapDoorPlayerController::OnTimeUp() {
  timeIsUp = true;
  currentMoveSpeed = 0;  // the facing stays, as when the finger lifts
}

void TrapDoorPlayerController::OnDrop() { StartRoutine(_SimulateDrop()); }

platform::Routine TrapDoorPlayerController::_SimulateDrop() {
  // Read once, so the ramp runs from the pull in force at the drop and is not fed by its own
  // changes.
  const float start = gravityMultiplier;
  const float end = start * dropPullFactor;
  float clock = 0;
  while (clock < dropDur) {
    // Rises evenly with the time elapsed: from 1 with a factor of 3, halfway through dropDur gives
    // 2.
    gravityMultiplier = start + (end - start) * clock / dropDur;
    co_await platform::NextFrame();
    clock += world().time().deltaTime;
  }
  // The loop ends once the clock reaches dropDur, before that last share is written, so the full
  // pull is set here.
  gravityMultiplier = end;
}

void TrapDoorPlayerController::OnTriggerEnter(platform::BoxCollider& other) {
  if (!other.gameObject().CompareTag("FallHitbox")) return;
  hasLost = true;
  if (TrapDoorsBehavior* round = TrapDoorsBehavior::Instance.Get(); round && round->verdict) round->verdict->Show(false);
  if (GameManager::Instance) GameManager::Instance->Defeat();
}

void TrapDoorPlayerController::OnWin() {
  hasWon = true;
  // Movement stops here: a winner stands on its door, it does not glide on with its last step's speed.
  if (rb) {
    rb->velocity = platform::Vec3(0);
    rb->angularVelocity = platform::Vec3(0);
  }
  world().tweens().Scale(transform(), scaleUpTo, scaleUpDur);
}

}  // namespace quizdown
