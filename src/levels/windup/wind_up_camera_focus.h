#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class VirtualCamera;
}

namespace quizdown {

class WindUpFlyer;

// Where the play camera looks in a wind-up round: over the dial board while the answers are given, then
// after the player's flyer as it flies, catching up smoothly and backing off as far as the flyer has grown. On a screen narrower than the one the stage
// is framed for, the camera backs off so the board and the row still fit across it.
class WindUpCameraFocus : public platform::Component {
 public:
  platform::Ref<WindUpFlyer> flyer;
  platform::Ref<platform::VirtualCamera> vcam;
  platform::Vec3 boardFocus{0};
  platform::Vec3 flightOffset{0};  // from the flyer, while it flies
  platform::Vec3 cameraOffset{0};  // the camera from the focus, on the framed screen shape
  float framedAspect = 9.0f / 16.0f;
  float backOffPerScale = 0.6f;  // in flight, the camera backs off this much per unit of the flyer's growth
  float catchUpSeconds = 0.6f;     // time to close most of the gap

  void Start() override;
  void LateUpdate() override;

 private:
  bool following_ = false;
};

}  // namespace quizdown
