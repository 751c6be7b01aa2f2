#pragma once
#include <span>

#include "platform/math.h"
#include "platform/world.h"

namespace platform {
class Transform;
class VirtualCamera;
}  // namespace platform

namespace quizdown {
class DashCameraFocus;
}

namespace scenes {

// Where a race's opponents line up at the start: a front row level with the player, then rows behind it,
// each row further back by `rowSpacing`.
struct StartGrid {
  std::span<const float> frontRowX;
  std::span<const float> backRowX;  // the places of every row behind
  float frontRowZ = 0;
  float rowSpacing = 0;

  // Opponent i's place: the front row first, then the rows behind in turn.
  platform::Vec3 At(int i) const;
};

// Points play's camera at a focus that runs `ahead` of the runner and follows it across the track by
// `followShareX` from its middle, placed before the first frame's camera pose.
quizdown::DashCameraFocus& FollowRunner(platform::World& w, platform::VirtualCamera& vcam, platform::Transform& runner,
                                        float trackMiddleX, float followShareX, float ahead);

}  // namespace scenes
