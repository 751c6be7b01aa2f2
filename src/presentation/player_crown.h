#pragma once
#include "platform/component.h"
#include "platform/math.h"

namespace quizdown {

// A crown that pops in over the winner: it sits at zero scale until Appear.
class PlayerCrown : public platform::Component {
 public:
  platform::Vec3 appearScale{1};  // the crown's full local scale
  float appearDur = 0.5f;         // seconds of the pop-in

  // Grows the crown to appearScale with a slight overshoot.
  void Appear();
};

}  // namespace quizdown
