#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Transform;
class VirtualCamera;
}  // namespace platform

namespace quizdown {

// The point the final's cameras follow: level with the player's contestant over a fixed spot of the
// stage, a little below it so the contestant stands in the upper part of the view, above the board. As
// the contestant grows the cameras draw back with it, and on a screen narrower than the framed shape they
// draw back too, so the whole row still fits across.
class RapidFireCameraFocus : public platform::Component {
 public:
  struct Follower {
    platform::Ref<platform::VirtualCamera> camera;
    platform::Vec3 offset{0};  // at size 1
  };

  platform::Ref<platform::Transform> target;  // the player's contestant
  float stageX = 0;        // the focus stays over this x
  float below = 2;         // world units under the contestant's feet, at size 1
  float zoomPerSize = 0.5f;  // the offsets grow by this share of each size step beyond 1
  float framedAspect = 9.0f / 16.0f;  // width over height the offsets frame the row on
  std::vector<Follower> followers;

  void LateUpdate() override;
};

}  // namespace quizdown
