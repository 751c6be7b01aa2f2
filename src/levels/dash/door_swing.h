#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Transform;
}

namespace quizdown {

class DoorObject;

// Swings a door's two leaves open while the door is open and back once it closes: the look of "DoorAnim".
class DoorSwing : public platform::Component {
 public:
  platform::Ref<DoorObject> door;
  platform::Ref<platform::Transform> leftHinge;   // turns the left leaf about y
  platform::Ref<platform::Transform> rightHinge;
  float openAngle = 105;      // degrees
  float swingSpeed = 520;     // degrees a game second

  void LateUpdate() override;

 private:
  float angle_ = 0;
};

}  // namespace quizdown
