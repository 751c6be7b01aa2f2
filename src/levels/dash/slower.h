#pragma once
#include "platform/component.h"

namespace platform {
class BoxCollider;
}

namespace quizdown {

// A speed surface of the dash course: the floor behind every door and the speed pad. A runner on it
// takes on its multiplier (below 1 slows and sets the runner on tiptoe, above 1 speeds up), and leaving it
// gives the runner full speed back.
class Slower : public platform::Component {
 public:
  float slowMultiplier = 1;
  bool canMove = true;  // handed to the runner's canMove; scene data
  const char* sound = nullptr;  // played when the player runs onto it (the speed pad's whoosh); scene data

  void OnCollisionEnter(platform::BoxCollider& other) override { Enter(other, true); }
  void OnTriggerEnter(platform::BoxCollider& other) override { Enter(other, false); }
  void OnCollisionExit(platform::BoxCollider& other) override { Leave(other); }
  void OnTriggerExit(platform::BoxCollider& other) override { Leave(other); }

 private:
  void Enter(platform::BoxCollider& other, bool contact);
  void Leave(platform::BoxCollider& other);
};

}  // namespace quizdown
