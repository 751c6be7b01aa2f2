/*
 * Checks the camera's mapping between screen and world, the choice of main camera, and the
 * delivery of pointer events to the object under the pointer. The projection tests send pixels out
 * as rays and project points on them back. The pointer tests queue events on an Input, run Frame
 * to dispatch them, and read the copies that PointerJournal components store. A press picks the
 * object, and drags and the release then follow that object wherever the pointer goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_test_util.h"
#include "platform/camera/camera.h"
#include "platform/input.h"
#include "platform/physics/pointer_dispatch.h"
#include "platform/physics/pointer_event.h"
#include "support/test_world.h"

using namespace physics_test;
using platform::Camera;
using platform::Input;
using platform::PointerDispatch;
using platform::PointerEvent;
using platform::Vec2;
using testing_support::TestWorld;

namespace {

Camera& MakeCamera(World& w, const std::string& name, Vec3 position, Vec3 euler, bool main = true) {
  GameObject& go = w.CreateObject(name);
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  if (main) go.SetTag("MainCamera");
  return go.AddComponent<Camera>();
}

TEST(CameraProjection, ScreenCentreLooksAlongForwardAndPointsRoundTrip) {
  TestWorld w;
  w->SetScreenSize({1080, 1920});
  Camera& camera = MakeCamera(w.world(), "Camera", {1, 2, -10}, {10, 30, 0});
  const Vec3 forward = camera.transform().forward();

  const platform::Ray centre = camera.ScreenPointToRay({540, 960});
  EXPECT_NEAR(glm::distance(centre.direction, forward), 0, 1e-5f);
  // Rays start on the near plane, not at the camera's position.
  EXPECT_NEAR(glm::distance(centre.origin, Vec3(1, 2, -10) + forward * camera.nearClip), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(camera.WorldToScreenPoint(centre.GetPoint(30)), Vec2(540, 960)), 0, 1e-2f);

  // Right and up on screen are the camera's right and up.
  EXPECT_GT(glm::dot(camera.ScreenPointToRay({1080, 960}).direction, camera.transform().right()), 0.2f);
  // Screen y grows upwards, so 1920 is the top edge.
  EXPECT_GT(glm::dot(camera.ScreenPointToRay({540, 1920}).direction, camera.transform().up()), 0.2f);
  // The top edge is half the vertical field of view above forward.
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(camera.ScreenPointToRay({540, 1920}).direction, forward))), 30, 1e-3f);

  for (const Vec2 pixel : {Vec2(100, 1700), Vec2(1000, 80), Vec2(700, 900)}) {
    // Each point along a ray lies under the same pixel, so the depth of 25 is arbitrary; the
    // tolerance below is in pixels.
    const platform::Ray ray = camera.ScreenPointToRay(pixel);
    EXPECT_NEAR(glm::distance(camera.WorldToScreenPoint(ray.GetPoint(25)), pixel), 0, 0.05f) << pixel.x;
    // Depth in clip space runs from -1 on the near plane to 1 on the far one.
    const platform::Vec4 nearClip =
        camera.ProjectionMatrix(w->screenSize()) * camera.ViewMatrix() * platform::Vec4(ray.origin, 1);
    // The ray's origin lies on the near plane, so after the divide by w its depth must be -1.
    EXPECT_NEAR(nearClip.z / nearClip.w, -1, 1e-3f);
  }
}

TEST(CameraProjection, MainIsTheFirstActiveTaggedCameraElseTheFirstActive) {
  TestWorld w;
  EXPECT_EQ(Camera::Main(w.world()), nullptr);
  Camera& plain = MakeCamera(w.world(), "Plain", {0, 0, 0}, {0, 0, 0}, false);
  EXPECT_EQ(Camera::Main(w.world()), &plain);
  Camera& tagged = MakeCamera(w.world(), "Tagged", {0, 0, 0}, {0, 0, 0}, true);
  // The tag wins over creation order: the plain camera is older and still active.
  EXPECT_EQ(Camera::Main(w.world()), &tagged);
  // Disabling the component is enough to lose the role, and below, deactivating the whole object
  // does the same.
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(w.world()), &plain);
  plain.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(w.world()), nullptr);
}

struct PointerJournal : platform::Component {
  explicit PointerJournal(std::vector<PointerEvent>& down, std::vector<PointerEvent>& drag, std::vector<PointerEvent>& up)
      : downs(down), drags(drag), ups(up) {}
  void OnPointerDown(const PointerEvent& e) override { downs.push_back(e); }
  void OnDrag(const PointerEvent& e) override { drags.push_back(e); }
  void OnPointerUp(const PointerEvent& e) override { ups.push_back(e); }
  // References to the fixture's lists, which must therefore outlive the component.
  std::vector<PointerEvent>& downs;
  std::vector<PointerEvent>& drags;
  std::vector<PointerEvent>& ups;
};

class PointerPresses : public testing::Test {
 protected:
  PointerPresses() {
    w->SetScreenSize({1000, 2000});
    MakeCamera(w.world(), "Camera", {0, 0, 0}, {0, 0, 0});
    // Straight ahead of the camera: centred at z = 10 and 2 deep, so its front face is at z = 9.
    target = &MakeBox(w.world(), "Target", {0, 0, 10}, {2, 2, 2}, true);
    target->AddComponent<PointerJournal>(downs, drags, ups);
    target->AddComponent<PointerJournal>(downs, drags, ups).SetEnabled(false);  // disabled: told nothing
  }
  // One frame of input as the interface system would hand it on.
  void Frame(bool overInterface = false) {
    // Dispatch reads the input between BeginFrame and EndFrame, so a test queues its events before
    // calling Frame.
    input.BeginFrame();
    dispatch.Process(w.world(), input, overInterface);
    input.EndFrame();
  }

  // Declared before the world, so destroyed after it: the journals in the world hold references to
  // these lists.
  std::vector<PointerEvent> downs, drags, ups;
  TestWorld w;
  // Separate from the world's own input, so the tests advance it through Frame and never step the
  // world.
  Input input;
  PointerDispatch dispatch;
  GameObject* target = nullptr;
};

TEST_F(PointerPresses, PressDragAndReleaseReachTheHitObject) {
  // The middle of the 1000 by 2000 screen, where the ray runs along the camera's forward into the
  // target.
  input.QueuePointerDown({500, 1000});
  Frame();
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hit.collider, target->GetComponent<BoxCollider>());
  EXPECT_FLOAT_EQ(downs[0].hit.distance, 9 - 0.1f) << "from the near plane";
  EXPECT_EQ(downs[0].pressPosition, Vec2(500, 1000));
  EXPECT_EQ(dispatch.pressedObject(), target);

  Frame();  // held still: no drag
  input.QueuePointerMove({520, 990});
  Frame();
  input.QueuePointerMove({900, 100});  // off the object: still its drag
  Frame();
  ASSERT_EQ(drags.size(), 2u);
  // Movement since the previous frame: 520 - 500 and 990 - 1000.
  EXPECT_EQ(drags[0].delta, Vec2(20, -10));
  EXPECT_EQ(drags[1].position, Vec2(900, 100));
  // The press position stays where the press began, so a handler can measure the whole drag.
  EXPECT_EQ(drags[1].pressPosition, Vec2(500, 1000));

  input.QueuePointerUp({900, 100});
  Frame();
  ASSERT_EQ(ups.size(), 1u);
  // The pointer is at (900, 100), off the target, yet the release still goes to the pressed object
  // and names its collider.
  EXPECT_EQ(ups[0].hit.collider, target->GetComponent<BoxCollider>());
  EXPECT_EQ(dispatch.pressedObject(), nullptr);
  // A further frame without events must not repeat the press or the release.
  Frame();
  EXPECT_EQ(downs.size(), 1u);
  EXPECT_EQ(ups.size(), 1u);
}

TEST_F(PointerPresses, PressesOverTheInterfaceOrOnNothingReachNoObject) {
  input.QueuePointerDown({500, 1000});
  // Only this frame counts as over the interface. The press was refused here, so the later move
  // and release reach nobody, although they are no longer covered.
  Frame(true);
  input.QueuePointerMove({510, 1000});
  Frame();
  input.QueuePointerUp({510, 1000});
  Frame();
  input.QueuePointerDown({50, 1000});  // beside the target
  Frame();
  // Released over the target, but the press hit nothing, so there is no object to tell.
  input.QueuePointerUp({500, 1000});
  Frame();
  EXPECT_TRUE(downs.empty());
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(ups.empty());
}

TEST_F(PointerPresses, ObjectDestroyedWhileHeldIsToldNothingMore) {
  input.QueuePointerDown({500, 1000});
  Frame();
  ASSERT_EQ(downs.size(), 1u);
  // Destroyed between frames with the pointer still down; dispatch must notice that the object is
  // gone before sending the drag.
  w->Destroy(*target);
  input.QueuePointerMove({510, 1000});
  Frame();
  input.QueuePointerUp({510, 1000});
  Frame();
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(ups.empty());
  EXPECT_EQ(dispatch.pressedObject(), nullptr);
}

}  // namespace
