#pragma once
#include <vector>

#include "levels/dash/dash_runner.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace platform

namespace quizdown {

// The player's runner in a dash level: runs forward on its own and is steered sideways by a horizontal
// drag anywhere on the screen. Shortly before the doors steering locks and the runner glides into the
// nearest door lane.
class DashPlayerController : public DashRunner {
 public:
  // Scene data.
  float zMovementSpeed = 8;            // world units a second
  float xMovementSpeedMulitplier = 4;  // sideways responsiveness
  platform::Ref<platform::GameObject> dashEffect;  // shown while running faster than 1.3 times
  bool hasLost = false;
  bool detectMouseInput = false;  // steering by drag is allowed
  bool mouseDown = false;
  platform::Vec2 mouseDownPos{0};  // pixels
  float mouseDownX = 0;            // the runner's local x at the press
  float targetX = 0;
  std::vector<platform::Ref<platform::Transform>> positions_4Door;  // lane markers, scene data
  std::vector<platform::Ref<platform::Transform>> positions_3Door;
  std::vector<platform::Ref<platform::Transform>> positions_2Door;
  std::vector<platform::Ref<platform::Transform>> positions;  // the lanes of the segment ahead
  int doorsForThisQuestion = 2;

  static constexpr float minX = -3.6f;
  static constexpr float maxX = 6.8f;
  // Canvas units (the same share of the screen's width on every device) that span twice the track width:
  // 900 pixels of the 540 x 960 window.
  static constexpr float xDragRange = 1800.0f;
  static constexpr float xSnapMultiplier = 9.1f;
  static constexpr float xMovementStopDur = 0.38f;
  static constexpr float dashEffectMinMultiplier = 1.3f;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::BoxCollider& other) override;

  void StartRound() override;
  void OnLostRound();

 private:
  void SnapToLane();
  void StopGlide();
  platform::Routine _StopXMovement();

  platform::RoutineId glide_ = 0;
};

}  // namespace quizdown
