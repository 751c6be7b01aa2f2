#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/frustum.h"

namespace {

using platform::Vec3;

TEST(Frustum, KeepsWhatTheCameraMaySeeAndDropsWhatLiesWhollyOutside) {
  // A camera at the origin looking along +z (the engine's left-handed convention), 60 degrees tall.
  const platform::Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 0.5f, 0.1f, 100.0f);
  const render::Frustum frustum(projection);
  struct Case {
    Vec3 centre;
    float half;
    bool visible;
  };
  const Case cases[] = {
      {{0, 0, 10}, 1, true},      // straight ahead
      {{0, 0, -10}, 1, false},    // behind
      {{0, 0, 150}, 1, false},    // past the far plane
      {{0, 0, 99.5f}, 1, true},   // reaching over it
      {{20, 0, 10}, 1, false},    // off to the side of a narrow portrait view
      {{3, 0, 10}, 1, true},      // at the edge, partly in
      {{0, 8, 10}, 1, false},     // above
      {{0, 0, 0.05f}, 0.2f, true},  // straddling the near plane
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centre.x + c.centre.y * 100 + c.centre.z * 10000);
    EXPECT_EQ(frustum.MayContain(c.centre - Vec3(c.half), c.centre + Vec3(c.half)), c.visible);
    EXPECT_EQ(frustum.MayContainSphere(c.centre, c.half), c.visible);
  }
  // Without planes (no camera yet) everything may show.
  EXPECT_TRUE(render::Frustum().MayContain(Vec3(1000), Vec3(1001)));
}

}  // namespace
