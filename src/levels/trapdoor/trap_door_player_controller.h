#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class BoxCollider;
class CharacterVisual;
class Rigidbody;
}  // namespace platform

namespace quizdown {

// The player's contestant in a trap-door round. A drag anywhere on the screen steers it like a joystick
// centred where the finger went down: the drag's direction is the walking direction (screen right is world
// +x, screen up world +z) and its length the speed. It steers from the round's start until the time is up;
// when the doors drop, a growing pull drags it down.
class TrapDoorPlayerController : public platform::Component {
 public:
  // Scene data.
  bool showDebugGui = false;  // the steering values on the debug overlay, while it is shown
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::CharacterVisual> flag;  // wears the player's flag
  float maxMoveSpeed = 250;           // at full drag; world units per physics step
  float maxSpeedDragDistance = 200;   // canvas units of drag (the same on every screen) that give the full speed
  float rotateSpeed = 10;             // share of the turn toward the walking direction per second
  float minMoveSpeedThresholdForAnimation = 25;  // from this speed on it runs, below it idles

  bool hasLost = false;  // entered the fall zone
  bool hasWon = false;   // stops every steering and movement step
  bool canMove = false;  // set by the round at its start
  bool timeIsUp = false;  // set by the round when its clock runs out: hands off
  bool mouseDown = false;
  platform::Vec2 mouseDownPos{0};  // pixels
  platform::Vec3 currentMoveDirection{0};  // on the ground plane, unit length or zero
  float currentMoveSpeed = 0;
  platform::Ref<platform::Rigidbody> rb;
  float gravityMultiplier = 5.6f;  // times gravity pulls it, raised during the drop

  static constexpr float scaleUpTo = 2.0f;
  static constexpr float scaleUpDur = 1.92f;        // game seconds
  static constexpr float dropDur = 1.63f;           // game seconds the pull takes to build up
  static constexpr float dropPullFactor = 12.8f;    // the pull at the end of the drop, times its start
  static constexpr float debugLineTop = 20;         // pixels from the top of the screen
  static constexpr float debugLineStep = 20;
  static constexpr float debugLineWidth = 500;
  static constexpr float debugLineHeight = 20;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::BoxCollider& other) override;
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;

  void StartRound() { canMove = true; }
  // The clock has run out: the finger no longer steers, and the contestant stands where it is (or falls).
  void OnTimeUp();
  bool steering() const { return canMove && !timeIsUp; }
  // The drop: begins the growing pull.
  void OnDrop();
  void OnWin();

  // From the current pointer position: direction and speed of the drag from where it went down.
  void DragTo(platform::Vec2 pointer);

 private:
  void Press(platform::Vec2 pointer);
  void Lift();
  platform::Routine _SimulateDrop();
};

}  // namespace quizdown
