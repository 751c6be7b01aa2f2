/*
 * Places a race's opponents by index arithmetic and sets up the one object that play's camera both
 * follows and looks at.
 */
#include "scenes/race_scene_parts.h"

#include "levels/dash/dash_camera_focus.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"

namespace scenes {

platform::Vec3 StartGrid::At(int i) const {
  const int front = static_cast<int>(frontRowX.size());
  const int perRow = static_cast<int>(backRowX.size());
  if (i < front) return {frontRowX[static_cast<size_t>(i)], 0, frontRowZ};
  const int back = i - front;
  // With 3 front and 4 back places, i = 8 gives back = 5: column 1, 2 * rowSpacing behind. Needs a
  // non-empty backRowX.
  return {backRowX[static_cast<size_t>(back % perRow)], 0, frontRowZ - rowSpacing * static_cast<float>(1 + back / perRow)};
}

quizdown::DashCameraFocus& FollowRunner(platform::World& w, platform::VirtualCamera& vcam, platform::Transform& runner,
                                        float trackMiddleX, float followShareX, float ahead) {
  auto& focus = w.CreateObject("Camera Focus").AddComponent<quizdown::DashCameraFocus>();
  focus.target = &runner;
  focus.trackMiddleX = trackMiddleX;
  focus.followShareX = followShareX;
  focus.ahead = ahead;
  // Must come after the fields above are set.
  focus.LateUpdate();
  vcam.follow = &focus.transform();
  vcam.lookAt = &focus.transform();
  return focus;
}

}  // namespace scenes
