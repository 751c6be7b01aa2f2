#pragma once
#include "platform/component.h"

namespace quizdown {

// A piece of floor that is only there while its collider is: once the round switches the collider off at
// the drop, its look goes too, so nobody seems to fall through solid ground.
class FloorGivesWay : public platform::Component {
 public:
  void LateUpdate() override;
};

}  // namespace quizdown
