#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Transform;
}

namespace quizdown {

// A column from the stage floor up to the feet of a contestant, so its height reads at a glance. Sits on
// the column object, whose unit cube is stretched between floor and feet.
class RapidFirePedestal : public platform::Component {
 public:
  platform::Ref<platform::Transform> contestant;
  float floorY = -0.6f;  // where the column starts
  float width = 1.6f;

  void LateUpdate() override;
};

}  // namespace quizdown
