/*
 * Casts rays at small fixed scenes and checks which collider is reported, at what distance, and
 * with what point and normal. The parameterised test builds one row of boxes along +z and varies
 * the origin, range, mask and trigger flag. The last test turns and scales a single box, to tell a
 * hit on its real shape from a hit on its bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "physics_test_util.h"
#include "platform/physics/physics_world.h"
#include "support/test_world.h"

using namespace physics_test;
using platform::kAllLayers;
using platform::LayerMask;
using platform::Ray;
using platform::RaycastHit;
using testing_support::TestWorld;

namespace {

struct RayCase {
  const char* name;
  Vec3 origin;
  float range;
  unsigned mask;
  bool triggers;
  const char* expected;  // object hit, or "" for none
  // Not compared when no hit is expected.
  float distance;
};

class Raycasts : public testing::TestWithParam<RayCase> {};

TEST_P(Raycasts, HitTheNearestBoxInTheMaskAndRange) {
  TestWorld w;
  MakeBox(w.world(), "Trigger", {0, 0, 3}, Vec3(1), true);
  MakeBox(w.world(), "Near", {0, 0, 5});
  MakeBox(w.world(), "Far", {0, 0, 10}).SetLayer(3);
  // Its collider is off, so even a ray that starts past Far must find nothing.
  MakeBox(w.world(), "Off", {0, 0, 20}).GetComponent<BoxCollider>()->SetEnabled(false);
  const RayCase& c = GetParam();
  RaycastHit hit;
  const bool found = w->physics().Raycast(Ray{c.origin, {0, 0, 1}}, c.range, c.mask, hit, c.triggers);
  // Stops here on a mismatch, because the checks below read through hit.collider.
  ASSERT_EQ(found, std::string(c.expected) != "");
  if (!found) return;
  EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  EXPECT_FLOAT_EQ(hit.distance, c.distance);
  EXPECT_EQ(hit.point, c.origin + Vec3(0, 0, c.distance));
  EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
}

// Distances run to the near face: Near is centred at 5 with half size 0.5, so 4.5 from the origin.
// A range equal to the distance still hits. A ray that starts at z = 5 is inside Near, which is
// passed over, so Far answers at 9.5 - 5 = 4.5. Beside runs at x = 0.6, outside the half width of
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, Raycasts,
    testing::Values(RayCase{"TriggerFirst", {0, 0, 0}, 100, kAllLayers, true, "Trigger", 2.5f},
                    RayCase{"TriggersSkipped", {0, 0, 0}, 100, kAllLayers, false, "Near", 4.5f},
                    RayCase{"OnlyLayerThree", {0, 0, 0}, 100, LayerMask(3), true, "Far", 9.5f},
                    RayCase{"OutOfRange", {0, 0, 0}, 9, LayerMask(3), true, "", 0},
                    RayCase{"RangeReachesTheFace", {0, 0, 0}, 9.5f, LayerMask(3), true, "Far", 9.5f},
                    RayCase{"EmptyLayer", {0, 0, 0}, 100, LayerMask(5), true, "", 0},
                    RayCase{"StartsInsideNear", {0, 0, 5}, 100, kAllLayers, true, "Far", 4.5f},
                    RayCase{"DisabledNeverHit", {0, 0, 15}, 100, kAllLayers, true, "", 0},
                    RayCase{"Beside", {0.6f, 0, 0}, 100, kAllLayers, true, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, RaycastMeetsTheRotatedBoxNotItsBounds) {
  TestWorld w;
  GameObject& box = MakeBox(w.world(), "Box", {10, 0, 0}, {1, 1, 1});
  box.transform().SetEulerAngles({0, 45, 0});
  box.transform().SetLocalScale({2, 1, 1});  // scaled along its own x
  // The box's axes are read back from its rotation, so the rays follow it whichever way a positive
  // angle turns.
  const platform::Quat r = box.transform().rotation();
  const Vec3 localX = r * Vec3(1, 0, 0), localZ = r * Vec3(0, 0, 1);
  RaycastHit hit;

  // Along the box's own x, just outside its z face: crosses the world AABB, misses the box.
  const Ray past{Vec3(10, 0, 0) - localX * 5.0f + localZ * 0.55f, localX};
  // Makes sure the ray does cross the bounds, so that the miss below can come only from the box's
  // real shape. The bounds reach (1 + 0.5) * 0.707 = 1.06 from the centre in x and z, and this
  // point is about 0.39 off in both.
  ASSERT_TRUE(box.GetComponent<BoxCollider>()->bounds().Contains(past.GetPoint(5)));
  EXPECT_FALSE(w->physics().Raycast(past, 100, kAllLayers, hit));

  // Back along its x towards its centre: meets the scaled face one unit out.
  const Ray in{Vec3(10, 0, 0) + localX * 5.0f + localZ * 0.4f, -localX};
  ASSERT_TRUE(w->physics().Raycast(in, 100, kAllLayers, hit));
  // The ray starts 5 out and the scaled half width is 1, which leaves 4.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(hit.normal, localX), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(hit.point, Vec3(10, 0, 0) + localX + localZ * 0.4f), 0, 1e-5f);
}

}  // namespace
