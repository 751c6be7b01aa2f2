#pragma once
#include "platform/camera/virtual_camera.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace quizdown {

// Circles a virtual camera around its follow target at a steady speed in real time, so it keeps its
// pace while the game is slowed.
class CameraOrbitTarget : public platform::Component {
 public:
  static constexpr float speed = 14.5f;  // degrees per real second

  // The orbiting virtual camera on this object, found on the first frame; may be missing.
  platform::Ref<platform::VirtualCamera> orbitalTransposer;

  void Start() override;
  void Update() override;
};

}  // namespace quizdown
