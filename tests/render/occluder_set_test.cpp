#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/occluder_set.h"

namespace {

using platform::Mat4;
using platform::Vec3;

// A board 10 wide and 4 tall, 0.3 thick, its edges rounded by 0.5, standing across z = 10.
Mat4 Board() { return glm::scale(glm::translate(Mat4(1), Vec3(0, 3, 10)), Vec3(10, 4, 0.3f)); }

// A box hides only when every ray from the camera to it crosses the board's flat face; anything reaching
// past the rounded rim, in front of the face, or seen from level with the board is drawn.
TEST(OccluderSet, HidesOnlyWhatLiesWhollyBehindTheFlatFace) {
  struct Case {
    const char* what;
    Vec3 camera, min, max;
    bool hidden;
  };
  const Case cases[] = {
      {"small box far behind the middle", {0, 3, -20}, {-1, 2, 30}, {1, 4, 32}, true},
      {"box just behind the face", {0, 3, -20}, {-2, 2, 10.2f}, {2, 4, 11}, true},
      {"box behind but rising over the top", {0, 3, -20}, {-1, 3, 30}, {1, 9, 32}, false},
      {"box seen past the rounded corner only", {0, 3, -20}, {4.7f, 4.7f, 10.5f}, {4.8f, 4.8f, 10.6f}, false},
      {"box reaching in front of the face", {0, 3, -20}, {-1, 2, 9.7f}, {1, 4, 11}, false},
      {"box between the camera and the board", {0, 3, -20}, {-1, 2, 0}, {1, 4, 2}, false},
      {"camera beyond the board: the box behind it now", {0, 3, 40}, {-1, 2, 0}, {1, 4, 2}, true},
      {"camera beyond the board: the box before it now", {0, 3, 40}, {-1, 2, 30}, {1, 4, 32}, false},
      {"camera level with the board's thickness", {0, 3, 10}, {-1, 2, 30}, {1, 4, 32}, false},
      {"camera off to the side sees round the edge", {30, 3, -5}, {-1, 2, 12}, {1, 4, 13}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    render::OccluderSet set;
    set.Add(Board(), 0.5f, c.camera);
    EXPECT_EQ(set.Hides(c.min, c.max), c.hidden);
  }
}

// A turned board hides along its own face, and two boards each hide their own share only.
TEST(OccluderSet, TurnedBoardsHideAlongTheirOwnFace) {
  const Mat4 turned = glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(10, 3, 0)), glm::radians(90.0f), Vec3(0, 1, 0)),
                                 Vec3(10, 4, 0.3f));
  render::OccluderSet set;
  set.Add(turned, 0.5f, Vec3(-20, 3, 0));
  set.Add(Board(), 0.5f, Vec3(-20, 3, 0));
  EXPECT_TRUE(set.Hides({30, 2, -1}, {32, 4, 1}));     // behind the turned one, seen down +x
  EXPECT_FALSE(set.Hides({-1, 2, 30}, {1, 4, 32}));    // down +z from this camera: past the other's edge
  EXPECT_FALSE(set.Hides({30, 2, 20}, {32, 4, 22}));   // beside both
}

}  // namespace
