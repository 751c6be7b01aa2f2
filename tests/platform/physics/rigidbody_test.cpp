/*
 * Runs bodies through fixed steps and checks integration, contact response and the enter and exit
 * notifications. Tests of whole behaviour advance the world with StepSeconds, while those that
 * need exact numbers call the physics step directly and work out the result by hand. A step
 * applies forces and gravity to velocity, moves the body by the new velocity and then resolves
 * overlaps, and the expected values depend on that order. Where a Journal is used, its list is
 * compared in full, so an extra, missing or reordered notification fails the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_test_util.h"
#include "platform/physics/physics_world.h"
#include "support/test_world.h"

using namespace physics_test;
using platform::ForceMode;
using testing_support::TestWorld;

namespace {

// 0.02 seconds, so 50 steps make one second.
constexpr float kStep = platform::Time::kFixedDeltaTime;

// How the floor stops being there.
struct Removal {
  const char* name;
  // Receives the world as well as the floor, since destroying an object goes through the world.
  std::function<void(World&, GameObject&)> remove;
};

class RestingBody : public testing::TestWithParam<Removal> {};

TEST_P(RestingBody, RestsOnTheFloorThenFallsWhenItGoes) {
  std::vector<std::string> journal;  // outlives the world: its teardown reports exits
  TestWorld w;
  GameObject& floor = MakeBox(w.world(), "Floor", {0, -0.5f, 0}, {10, 1, 10});  // top at y = 0
  // The floor has no Rigidbody but is still notified, and its line comes before the body's.
  floor.AddComponent<Journal>(journal);
  Rigidbody& body = MakeBody(w.world(), "Body", {0.3f, 2, -0.2f});
  body.gameObject().AddComponent<Journal>(journal);

  w.StepSeconds(2);
  // Resting height is the floor's top at 0 plus half the body's height.
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.01f);
  EXPECT_NEAR(body.velocity.y, 0, 1e-4f) << "speed into the floor is not kept";
  EXPECT_FLOAT_EQ(body.transform().position().x, 0.3f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Floor:CollisionEnter:Body", "Body:CollisionEnter:Floor"}));

  journal.clear();
  // No step runs between the removal and the check, so the exits have to be reported from inside
  // this call.
  GetParam().remove(w.world(), floor);
  EXPECT_EQ(journal, (std::vector<std::string>{"Floor:CollisionExit:Body", "Body:CollisionExit:Floor"}))
      << "the exit comes at once, exactly once";
  journal.clear();
  w.StepSeconds(0.5);
  // Half a second of free fall covers about 1.2, which takes the body from 0.5 to roughly -0.7.
  // The journal must stay empty meanwhile, as the exit was already reported.
  EXPECT_LT(body.transform().position().y, -0.5f);
  EXPECT_TRUE(journal.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, RestingBody,
    testing::Values(Removal{"Disabled", [](World&, GameObject& f) { f.GetComponent<BoxCollider>()->SetEnabled(false); }},
                    Removal{"Deactivated", [](World&, GameObject& f) { f.SetActive(false); }},
                    Removal{"Destroyed", [](World& w, GameObject& f) { w.Destroy(f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected speeds show what each mode depends on: Force uses mass and step length, Impulse
// mass alone, Acceleration step length alone, and VelocityChange neither. Force on mass 2 gives 4
// / 2 * 0.02 = 0.04, while Impulse gives 2.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float mass;
  float drag;
  float expectedSpeed;  // along x after one step of a push of 4 along x
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirModeSaysAndAreClearedAfterTheStep) {
  TestWorld w;
  const ForceCase& c = GetParam();
  Rigidbody& body = MakeBody(w.world(), "Body", {0, 0, 0}, false);
  body.mass = c.mass;
  body.drag = c.drag;
  body.AddForce({2, 0, 0}, c.mode);
  body.AddForce({2, 0, 0}, c.mode);  // accumulates
  EXPECT_EQ(body.velocity.x, 0) << "nothing happens before the step";

  w->physics().Step(kStep);
  EXPECT_NEAR(body.velocity.x, c.expectedSpeed, 1e-5f);
  // The move uses the speed already changed in this same step, drag included.
  EXPECT_NEAR(body.transform().position().x, c.expectedSpeed * kStep, 1e-6f);
  w->physics().Step(kStep);
  // With no push left, drag alone acts, dividing the speed by 1 + drag * step. For drag 5 that is
  // 1.1 a step: 4 becomes 3.636, then 3.306. Without drag the speed stays as it was.
  EXPECT_NEAR(body.velocity.x, c.expectedSpeed / ((1 + c.drag * kStep)), 1e-5f) << "forces were cleared";
}

INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         testing::Values(ForceCase{"Force", ForceMode::Force, 2, 0, 4.0f / 2 * kStep},
                                         ForceCase{"ForceHeavy", ForceMode::Force, 8, 0, 4.0f / 8 * kStep},
                                         ForceCase{"Impulse", ForceMode::Impulse, 2, 0, 4.0f / 2},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, 2, 0, 4.0f * kStep},
                                         ForceCase{"AccelerationHeavy", ForceMode::Acceleration, 8, 0, 4.0f * kStep},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, 8, 0, 4.0f},
                                         ForceCase{"VelocityChangeWithDrag", ForceMode::VelocityChange, 1, 5,
                                                   4.0f / (1 + 5 * kStep)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, GravityAndRotationIntegrate) {
  TestWorld w;
  Rigidbody& body = MakeBody(w.world(), "Body", {0, 10, 0});
  body.angularVelocity = {0, 1, 0};  // one radian a second about world up
  Rigidbody& frozen = MakeBody(w.world(), "Frozen", {5, 10, 0});
  frozen.angularVelocity = {0, 1, 0};
  frozen.freezeRotation = true;
  for (int i = 0; i < 50; ++i) w->physics().Step(kStep);
  EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3f);
  // Each step falls by its new speed, so the drop is 9.81 * 0.02 * 0.02 * (1 + 2 + ... + 50) =
  // 5.003. The factor 1.02 is the excess over the exact half g t squared.
  EXPECT_NEAR(body.transform().position().y, 10 - 9.81f * 0.5f * 1.02f, 1e-3f);  // semi-implicit Euler
  EXPECT_NEAR(glm::angle(body.transform().rotation()), 1.0f, 1e-4f);
  // A positive turn about up swings forward from +z towards +x.
  EXPECT_NEAR(glm::dot(body.transform().forward(), Vec3(std::sin(1.0f), 0, std::cos(1.0f))), 1, 1e-5f);
  // Compared exactly, because a frozen body's rotation must not pick up even a rounding error.
  EXPECT_EQ(frozen.transform().rotation(), platform::Quat(1, 0, 0, 0));
}

TEST(Physics, KinematicMovePositionCarriesThroughAndPushesADynamicBody) {
  std::vector<std::string> journal;  // outlives the world: its teardown reports exits
  TestWorld w;
  Rigidbody& pusher = MakeBody(w.world(), "Pusher", {0, 0, 0}, false);
  pusher.isKinematic = true;
  // Both boxes are 1 wide, so a gap of 0.2 remains and the first moves do not push the crate.
  Rigidbody& crate = MakeBody(w.world(), "Crate", {1.2f, 0, 0}, false);
  crate.gameObject().AddComponent<Journal>(journal);

  for (int i = 1; i <= 10; ++i) {
    pusher.MovePosition({0.1f * static_cast<float>(i), 0, 0});
    w->physics().Step(kStep);
    ASSERT_EQ(pusher.transform().position(), Vec3(0.1f * static_cast<float>(i), 0, 0)) << "kinematic is never pushed";
    // The centres must stay at least one width apart after every step, so the pusher cannot sink
    // in and catch up later.
    EXPECT_GE(crate.transform().position().x, pusher.transform().position().x + 1 - 1e-4f) << "step " << i;
  }
  EXPECT_NEAR(crate.transform().position().x, 2.0f, 1e-4f);
  EXPECT_EQ(crate.transform().position().y, 0);
  // Contact lasts over many steps but is entered once, with no exit in between.
  EXPECT_EQ(journal, std::vector<std::string>{"Crate:CollisionEnter:Pusher"});

  // A dynamic body moved into a wall still collides.
  MakeBox(w.world(), "Wall", {5, 0, 0}, {1, 4, 4});
  // The wall's face is at 4.5, so this target would leave the crate's front 0.3 inside it. The
  // step has to put the centre back at 4.0.
  crate.MovePosition({4.3f, 0, 0});
  w->physics().Step(kStep);
  EXPECT_NEAR(crate.transform().position().x, 4.0f, 1e-4f);
}

TEST(Physics, RunnerSlidesOverTheSeamOfTwoFloorPiecesWithoutSnagging) {
  TestWorld w;
  // The piece ahead is registered first, and the runner's front crosses into it by a sliver thinner than
  // how far gravity sinks it into the floor in one step.
  MakeBox(w.world(), "Ahead", {0, -0.5f, 0.998f + 5}, {2, 1, 10});
  // The two pieces meet at z = 0.998. After ten steps the runner's front is at 1.0, 0.002 into
  // Ahead, while gravity sinks it about 0.004 in a step. Resolving along the shallowest axis would
  // therefore push against the front face and stop the runner.
  MakeBox(w.world(), "Under", {0, -0.5f, 0.998f - 5}, {2, 1, 10});
  Rigidbody& runner = MakeBody(w.world(), "Runner", {0, 0.5f, 0});
  runner.velocity = {0, 0, 2.5f};  // 0.05 a step: the front is 0.002 past the seam after ten steps
  for (int i = 1; i <= 40; ++i) {
    w->physics().Step(kStep);
    // Checked after every step, so a brief snag shows up with the step at which it happened.
    ASSERT_FLOAT_EQ(runner.velocity.z, 2.5f) << "step " << i;
  }
  EXPECT_NEAR(runner.transform().position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(runner.transform().position().y, 0.5f, 0.01f);
}

TEST(Physics, DynamicBodiesPushApartByMassRatio) {
  TestWorld w;
  Rigidbody& light = MakeBody(w.world(), "Light", {0, 0, 0}, false);
  Rigidbody& heavy = MakeBody(w.world(), "Heavy", {0.6f, 0, 0}, false);  // 0.4 deep
  heavy.mass = 3;
  light.velocity = {1, 0, 0};
  // A single step must both separate the pair completely and settle their velocities.
  w->physics().Step(kStep);
  // Integration first moves light by 0.02: 0.42 deep, shared 3:1.
  EXPECT_NEAR(light.transform().position().x, 0.02f - 0.42f * 0.75f, 1e-5f);
  EXPECT_NEAR(heavy.transform().position().x, 0.6f + 0.42f * 0.25f, 1e-5f);
  // Inelastic along the normal, momentum kept.
  EXPECT_NEAR(light.velocity.x, 0.25f, 1e-5f);
  // The shared speed is the momentum over the total mass: 1 * 1 / (1 + 3) = 0.25.
  EXPECT_NEAR(heavy.velocity.x, 0.25f, 1e-5f);
}

TEST(Physics, IgnoredLayersPassThroughButTriggersStillReport) {
  std::vector<std::string> journal;  // outlives the world: its teardown reports exits
  TestWorld w;
  constexpr int kRunners = 8, kProps = 9;
  w->physics().IgnoreLayerCollision(kRunners, kProps);
  // Asked with the layers swapped, since ignoring applies to the pair in either order. It does not
  // make a layer ignore itself.
  EXPECT_TRUE(w->physics().GetIgnoreLayerCollision(kProps, kRunners));
  EXPECT_FALSE(w->physics().GetIgnoreLayerCollision(kRunners, kRunners));

  MakeBox(w.world(), "Floor", {0, -0.5f, 0}, {10, 1, 10}).SetLayer(kProps);
  MakeBox(w.world(), "Zone", {0, -3, 0}, {10, 1, 10}, true).SetLayer(kProps);
  Rigidbody& body = MakeBody(w.world(), "Body", {0, 1, 0});
  body.gameObject().SetLayer(kRunners);
  body.gameObject().AddComponent<Journal>(journal);
  w.StepSeconds(1.5);
  // The zone spans -3.5 to -2.5, so below -4 the whole body has left it. Had the floor held, the
  // body would rest at 0.5.
  EXPECT_LT(body.transform().position().y, -4);
  EXPECT_EQ(journal, (std::vector<std::string>{"Body:TriggerEnter:Zone", "Body:TriggerExit:Zone"}));

  w->physics().IgnoreLayerCollision(kRunners, kProps, false);
  EXPECT_FALSE(w->physics().GetIgnoreLayerCollision(kProps, kRunners));
  // An out of range layer is reported as an error in the log.
  w->physics().IgnoreLayerCollision(40, 1);
  EXPECT_TRUE(w.log().ContainsSubstring(platform::LogLevel::Error, "IgnoreLayerCollision"));
}

TEST(Physics, RotatedFloorHoldsTheBodyByItsRealBox) {
  TestWorld w;
  // A floor turned 45 degrees about up: its AABB reaches corners the box does not.
  GameObject& floor = MakeBox(w.world(), "Floor", {0, -0.5f, 0}, {2, 1, 2});
  floor.transform().SetEulerAngles({0, 45, 0});
  Rigidbody& onBox = MakeBody(w.world(), "OnBox", {0, 1, 0});
  // The turned floor's AABB reaches 1.414 in x and z, so 1.25 lies within it. Along the floor's
  // own axis the point is 1.25 * 1.414 = 1.77 out, well past the half size of 1.
  Rigidbody& overCorner = MakeBody(w.world(), "OverCorner", {1.25f, 1, 1.25f});  // inside the AABB's corner
  // Shrunk to 0.2 so that its whole footprint stays inside the AABB's corner, reaching 1.35, yet
  // clear of the real box.
  overCorner.transform().SetLocalScale(Vec3(0.2f));
  w.StepSeconds(1);
  EXPECT_NEAR(onBox.transform().position().y, 0.5f, 0.01f);
  EXPECT_LT(overCorner.transform().position().y, -1);
}

}  // namespace
