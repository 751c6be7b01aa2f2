#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Transform;
}

namespace quizdown {

// The point play's camera follows and aims at in a dash level: ahead of the player along the course,
// and across the track only part of the way from its middle to the player, so the doors at both edges
// stay in view on a narrow portrait screen.
class DashCameraFocus : public platform::Component {
 public:
  platform::Ref<platform::Transform> target;  // the player's runner
  float trackMiddleX = 0;
  float followShareX = 0.5f;  // 1: straight behind the player; 0: always over the track's middle
  float ahead = 8;            // world units ahead of the player

  void LateUpdate() override;
  // Where it stands while the runner is at `runner`.
  platform::Vec3 FocusFor(platform::Vec3 runner) const;
};

}  // namespace quizdown
