#pragma once
#include "platform/component.h"
#include "platform/math.h"

namespace quizdown {

// Turns a nameplate every frame so its front faces the main camera, upright and without roll.
class NameplateFaceCamera : public platform::Component {
 public:
  void CameraPlaced() override;

 private:
  // What the last turn was worked out from: a crowd standing still before a still camera needs no new one.
  bool turned_ = false;
  platform::Vec3 lastAway_{0};
  platform::Quat lastParentTurn_{1, 0, 0, 0};
  platform::Quat lastLocal_{1, 0, 0, 0};
};

}  // namespace quizdown
