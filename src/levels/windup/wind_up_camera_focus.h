#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace quizdown {

class WindUpFlyer;

// Where the play camera looks in a wind-up round: over the dial board while the answers are given, then
// after the player's flyer as it flies, catching up smoothly.
class WindUpCameraFocus : public platform::Component {
 public:
  platform::Ref<WindUpFlyer> flyer;
  platform::Vec3 boardFocus{0};
  platform::Vec3 flightOffset{0};  // from the flyer, while it flies
  float catchUpSeconds = 0.6f;     // time to close most of the gap

  void Start() override;
  void LateUpdate() override;

 private:
  bool following_ = false;
};

}  // namespace quizdown
