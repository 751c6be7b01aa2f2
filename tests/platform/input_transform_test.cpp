/*
 * Checks that pointer events reach components in the right frame and that transforms convert
 * consistently between angles, scales and positions. The input tests queue events on a test world,
 * run frames with Step, then read what a probe noted in each Update. The transform test runs no
 * frames and reads each pose straight after setting it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "support/test_world.h"

using platform::Vec3;
using testing_support::TestWorld;

namespace {

// Records what the game sees of the pointer in each frame's Update.
struct PointerProbe : platform::Component {
  struct Seen {
    bool down, held, up;
    platform::Vec2 position, delta;
  };
  // One entry per Update, so the index counts frames since the probe was added.
  std::vector<Seen> frames;
  void Update() override {
    auto& in = world().input();
    frames.push_back({in.GetPointerDown(), in.GetPointer(), in.GetPointerUp(), in.pointerPosition(), in.pointerDelta()});
  }
};

TEST(Input, PressAndReleaseInOneFrameStillShowTheButtonHeldForAFrame) {
  TestWorld w;
  auto& probe = w->CreateObject("probe").AddComponent<PointerProbe>();
  w.Step();
  w.PointerDown({100, 200});
  w.PointerUp({100, 200});
  w.Step(3);
  ASSERT_EQ(probe.frames.size(), 4u);
  // Both events were queued before this frame, yet the release waits until frame 2. Without that
  // delay, code that polls the held state would miss a quick tap.
  EXPECT_TRUE(probe.frames[1].down && probe.frames[1].held && !probe.frames[1].up);
  EXPECT_TRUE(!probe.frames[2].down && !probe.frames[2].held && probe.frames[2].up);
  EXPECT_TRUE(!probe.frames[3].down && !probe.frames[3].held && !probe.frames[3].up);
}

TEST(Input, DragReportsPositionAndDelta) {
  TestWorld w;
  auto& probe = w->CreateObject("probe").AddComponent<PointerProbe>();
  w.PointerDown({10, 10});
  w.Step();
  w.PointerMove({40, 25});
  w.Step();
  ASSERT_EQ(probe.frames.size(), 2u);
  EXPECT_EQ(probe.frames[0].delta, platform::Vec2(0, 0));  // no jump from wherever the pointer was before
  EXPECT_EQ(probe.frames[1].position, platform::Vec2(40, 25));
  EXPECT_EQ(probe.frames[1].delta, platform::Vec2(30, 15));
  EXPECT_FALSE(probe.frames[1].down);
  EXPECT_TRUE(probe.frames[1].held);
}

TEST(Transform, EulerAnglesReadBackAsWrittenAndWorldPoseComposes) {
  TestWorld w;
  auto& a = w->CreateObject("a");
  a.transform().SetLocalEulerAngles({0, -90, 0});
  // The angle comes back as its positive equivalent: -90 + 360 = 270.
  EXPECT_NEAR(a.transform().localEulerAngles().y, 270, 1e-4);
  const Vec3 f = a.transform().forward();
  EXPECT_NEAR(f.x, -1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);

  const Vec3 cases[] = {{10, 20, 30}, {80, 170, 5}, {0, 359, 0}, {45, 0, 90}};
  for (const Vec3& e : cases) {
    const platform::Quat q = platform::EulerDegrees(e);
    const platform::Quat back = platform::EulerDegrees(platform::ToEulerDegrees(q));
    // Several angle triples can describe one rotation, so rotations are compared, not angles. q
    // and -q turn alike, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
  }

  auto& child = w->CreateObject("child", &a.transform());
  child.transform().SetLocalScale({2, 2, 2});
  a.transform().SetLocalScale({3, 1, 1});
  // Scales multiply per axis down the hierarchy: 2*3, 2*1, 2*1.
  EXPECT_EQ(child.transform().lossyScale(), Vec3(6, 2, 2));
  // Setting a world position must undo the parent's turn and uneven scale to find the local one.
  child.transform().SetPosition({1, 1, 1});
  EXPECT_NEAR(glm::length(child.transform().position() - Vec3(1, 1, 1)), 0, 1e-5);
  // Without a second argument, SetParent keeps the world pose, so the position must not move.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(glm::length(child.transform().position() - Vec3(1, 1, 1)), 0, 1e-5);
}

}  // namespace
