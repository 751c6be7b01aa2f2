/*
 * Exercises how the world picks one virtual camera and drives the real camera from it. A test sets
 * up virtual cameras, steps the world, then reads the pose or field of view the real camera ended
 * up with. The choice goes by priority and then by which was switched on latest. The pose comes
 * from the virtual camera's own object or from a target it follows, and a change of camera is
 * blended over real time. The fixture supplies the world and the tagged main camera.
 */
#include "platform/camera/camera_brain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Vec3;
using platform::VirtualCamera;
using testing_support::TestWorld;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& go = w->CreateObject("Main Camera");
    go.SetTag("MainCamera");
    main = &go.AddComponent<Camera>();
  }

  // A camera made later counts as switched on later, so the order of calls decides between equal
  // priorities.
  VirtualCamera& Make(const std::string& name, int priority, Vec3 position = Vec3(0)) {
    GameObject& go = w->CreateObject(name);
    go.transform().SetPosition(position);
    auto& camera = go.AddComponent<VirtualCamera>();
    camera.priority = priority;
    return camera;
  }

  Vec3 MainPosition() const { return main->transform().position(); }

  TestWorld w;
  // Points to a component inside w, so it must not be used beyond that world's life.
  Camera* main = nullptr;
};

TEST_F(CameraBrainTest, ShowsHighestPriorityThenLatestSwitchedOn) {
  VirtualCamera& low = Make("low", 10, Vec3(1, 0, 0));
  VirtualCamera& high = Make("high", 20, Vec3(2, 0, 0));
  Make("lowest", 5);
  w.Step();
  EXPECT_EQ(w->cameras().shown(), &high);
  ExpectNear(MainPosition(), Vec3(2, 0, 0));  // the first camera is cut to

  VirtualCamera& rival = Make("rival", 20, Vec3(3, 0, 0));
  w.Step();
  EXPECT_EQ(w->cameras().shown(), &rival);

  high.SetEnabled(false);
  high.SetEnabled(true);  // switched on again: now the latest of the two
  w.Step();
  EXPECT_EQ(w->cameras().shown(), &high);

  high.gameObject().SetActive(false);
  w.Step();
  EXPECT_EQ(w->cameras().shown(), &rival);
  rival.SetEnabled(false);
  w.Step();
  EXPECT_EQ(w->cameras().shown(), &low);
  w->Destroy(low.gameObject());
  w.Step();
  ASSERT_NE(w->cameras().shown(), nullptr);
  EXPECT_EQ(w->cameras().shown()->gameObject().name(), "lowest");
}

TEST_F(CameraBrainTest, DrivesTheTaggedCameraElseTheFirst) {
  // The fixture's tagged camera was made first; an untagged one made later must be left alone, and an
  // untagged one is used once no tagged one is active.
  GameObject& spare = w->CreateObject("Spare Camera");
  spare.transform().SetPosition(Vec3(-5));
  Camera& spareCamera = spare.AddComponent<Camera>();
  Make("shot", 10, Vec3(4, 5, 6));
  w.Step();
  ExpectNear(MainPosition(), Vec3(4, 5, 6));
  ExpectNear(spare.transform().position(), Vec3(-5));
  EXPECT_EQ(w->cameras().mainCamera(), main);

  main->gameObject().SetActive(false);
  w.Step();
  EXPECT_EQ(w->cameras().mainCamera(), &spareCamera);
  ExpectNear(spare.transform().position(), Vec3(4, 5, 6));
}

TEST_F(CameraBrainTest, BlendReachesTheNewPoseInRealTimeWhilePaused) {
  VirtualCamera& wide = Make("wide", 10, Vec3(0, 0, 0));
  wide.fieldOfView = 60;
  w.Step();
  ExpectNear(MainPosition(), Vec3(0));

  VirtualCamera& close = Make("close", 20, Vec3(10, 0, 0));
  close.transform().SetEulerAngles(Vec3(0, 90, 0));
  close.fieldOfView = 40;
  // Game time stands still from here, so only a blend that runs on real time can make progress.
  w->SetTimeScale(0);
  const float half = w->cameras().blendSeconds / 2;
  w.StepSeconds(half);
  EXPECT_TRUE(w->cameras().IsBlending());
  EXPECT_NEAR(MainPosition().x, 5.0f, 0.01f);  // ease in-out: half the way at half the time
  EXPECT_NEAR(main->fieldOfView, 50.0f, 0.01f);
  // Halfway from yaw 0 (+z) to yaw 90 (+x) is 45 degrees, the direction (1, 0, 1).
  ExpectNear(main->transform().forward(), glm::normalize(Vec3(1, 0, 1)), 1e-3f);

  w.StepSeconds(half);
  EXPECT_FALSE(w->cameras().IsBlending());
  ExpectNear(MainPosition(), Vec3(10, 0, 0));
  EXPECT_FLOAT_EQ(main->fieldOfView, 40.0f);
  ExpectNear(main->transform().forward(), Vec3(1, 0, 0));
}

// Calmer motion: the same change of camera takes half again as long and never moves as fast.
TEST_F(CameraBrainTest, CalmerMotionBlendsMoreGently) {
  Make("wide", 10, Vec3(0, 0, 0));
  w.Step();
  auto blend = [&](bool reduced, Vec3 to) {
    w->SetReducedMotion(reduced);
    Make(reduced ? "calm" : "full", reduced ? 30 : 20, to);
    float fastest = 0, last = MainPosition().x;
    int frames = 0;
    // Steps before asking, because the new camera is picked up during a step; the limit of 600
    // frames ends the loop if a blend never does.
    do {
      w.Step();
      ++frames;
      fastest = std::max(fastest, std::abs(MainPosition().x - last));
      last = MainPosition().x;
    } while (frames < 600 && w->cameras().IsBlending());
    return std::make_pair(fastest, frames);
  };
  const auto [fullSpeed, fullFrames] = blend(false, Vec3(10, 0, 0));
  // Runs back over the same 10 units, so speeds and frame counts compare directly with the first
  // blend.
  const auto [calmSpeed, calmFrames] = blend(true, Vec3(0, 0, 0));
  EXPECT_NEAR(calmFrames, fullFrames * 1.5, 2);
  // Taking 1.5 times as long would by itself cut the peak speed to 1 / 1.5 = 0.67 of the full one,
  // so this bound also needs a flatter easing curve.
  EXPECT_LT(calmSpeed, fullSpeed * 0.6f);
  ExpectNear(MainPosition(), Vec3(0));
}

TEST_F(CameraBrainTest, FollowsWithOffsetAndAims) {
  GameObject& player = w->CreateObject("player");
  player.transform().SetPosition(Vec3(3, 1, 2));
  VirtualCamera& chase = Make("chase", 10, Vec3(7, 7, 7));
  chase.follow = &player.transform();
  chase.lookAt = &player.transform();
  chase.followOffset = Vec3(0, 2, -5);
  w.Step();
  // (3, 1, 2) + (0, 2, -5): the camera object's own (7, 7, 7) plays no part while it follows.
  // Aiming back at the target from there gives (0, -2, 5).
  ExpectNear(MainPosition(), Vec3(3, 3, -3));
  ExpectNear(main->transform().forward(), glm::normalize(Vec3(0, -2, 5)));
  EXPECT_GT(main->transform().up().y, 0.5f);  // upright, not rolled over
  EXPECT_NEAR(main->transform().right().y, 0.0f, 1e-5f);

  player.transform().SetPosition(Vec3(0, 0, 10));
  w.Step();
  // The default damping leaves no lag: one step reaches (0, 0, 10) + (0, 2, -5).
  ExpectNear(MainPosition(), Vec3(0, 2, 5));

  // Without a target: the camera object's own pose.
  chase.transform().SetEulerAngles(Vec3(0, 180, 0));
  // The test does not clear follow and lookAt: the camera has to notice that its target is gone
  // and fall back to its own pose.
  w->Destroy(player);
  w.Step();
  ExpectNear(MainPosition(), Vec3(7, 7, 7));
  ExpectNear(main->transform().forward(), Vec3(0, 0, -1));
}

TEST_F(CameraBrainTest, OrbitHeadingTurnsTheOffsetAroundTheTargetsUp) {
  struct Case {
    bool orbital;
    float heading;
    Vec3 targetEuler;
    Vec3 offset;  // where the camera ends up, from the target
  };
  // The heading turns followOffset about the target's up axis, and a camera that is not orbital
  // ignores it. In the last case up is (-1, 0, 0), and turning (0, 0, -10) by 90 degrees around it
  // gives (0, -10, 0).
  const std::vector<Case> cases = {
      {true, 0, Vec3(0), Vec3(0, 0, -10)},
      {true, 90, Vec3(0), Vec3(-10, 0, 0)},  // the sense of a +90 yaw
      {true, 180, Vec3(0), Vec3(0, 0, 10)},
      {false, 90, Vec3(0), Vec3(0, 0, -10)},
      {true, 90, Vec3(0, 0, 90), Vec3(0, -10, 0)},  // target rolled: its up is -x
  };
  GameObject& target = w->CreateObject("target");
  target.transform().SetPosition(Vec3(1, 2, 3));
  VirtualCamera& orbit = Make("orbit", 10);
  orbit.follow = &target.transform();
  orbit.followOffset = Vec3(0, 0, -10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.heading) + (c.orbital ? " orbital" : " fixed"));
    orbit.orbital = c.orbital;
    orbit.orbitHeading = c.heading;
    target.transform().SetEulerAngles(c.targetEuler);
    w.Step();
    ExpectNear(MainPosition() - Vec3(1, 2, 3), c.offset);
  }
}

TEST_F(CameraBrainTest, DampedFollowLagsInRealTime) {
  GameObject& target = w->CreateObject("target");
  VirtualCamera& lazy = Make("lazy", 10);
  lazy.follow = &target.transform();
  lazy.followDamping = 0.5f;
  // Settles the camera on the target at the origin, so the lag below is measured from x = 0.
  w.Step();
  ExpectNear(MainPosition(), Vec3(0));

  w->SetTimeScale(0);
  target.transform().SetPosition(Vec3(10, 0, 0));
  w.Step();
  // One frame covers part of the 10 units: more than nothing although game time is stopped, yet
  // less than a tenth.
  EXPECT_GT(MainPosition().x, 0.1f);
  EXPECT_LT(MainPosition().x, 1.0f);
  w.StepSeconds(5);
  EXPECT_NEAR(MainPosition().x, 10.0f, 0.01f);
}

// What lays itself out on the view sees the main camera where this frame shows it from; LateUpdate still
// sees where it stood before the brain moved it.
TEST_F(CameraBrainTest, CameraPlacedSeesTheFramesView) {
  struct Watcher : platform::Component {
    Camera* main = nullptr;
    // Starting at -1 tells a hook that never ran from one that read the origin.
    Vec3 late{-1}, placed{-1};
    void LateUpdate() override { late = main->transform().position(); }
    void CameraPlaced() override { placed = main->transform().position(); }
  };
  auto& watcher = w->CreateObject("Watcher").AddComponent<Watcher>();
  watcher.main = main;
  Make("shown", 10, Vec3(4, 0, 0));
  w.Step();
  ExpectNear(watcher.late, Vec3(0));
  ExpectNear(watcher.placed, Vec3(4, 0, 0));
}

}  // namespace
