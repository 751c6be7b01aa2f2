/*
 * Checks four small camera and player components by building a few objects in a fresh TestWorld,
 * stepping frames and reading transforms, text or the log. Components act during w.Step(), so a
 * change made between steps shows only after the next one. The worlds are separate, but the
 * player's name is a static that outlives them and has to be put back by the test that sets it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "state/dip.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/ui/world_text.h"
#include "presentation/camera_orbit_target.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/player_crown.h"
#include "presentation/player_nameplate.h"
#include "support/test_world.h"

namespace {

using platform::Vec3;
using testing_support::TestWorld;

TEST(CameraOrbitTarget, TurnsTheOrbitAtItsSpeedInRealTimeWhateverTheTimeScale) {
  for (float scale : {1.0f, 0.6f, 0.0f}) {
    SCOPED_TRACE(scale);
    TestWorld w;
    auto& target = w->CreateObject("Target");
    auto& rig = w->CreateObject("Orbit");
    auto& vcam = rig.AddComponent<platform::VirtualCamera>();
    vcam.follow = &target.transform();
    vcam.orbital = true;
    vcam.orbitHeading = 30;
    rig.AddComponent<quizdown::CameraOrbitTarget>();
    w->SetTimeScale(scale);
    w.Step();  // the first frame finds the camera and turns it
    // Measured after the first frame, so that frame's own turn is left out. The 60 frames of 0.02
    // s that follow make 1.2 s, and at 14.5 degrees a second the heading grows by 17.4, even with
    // the time scale at 0.
    const float start = vcam.orbitHeading;
    w.Step(60, 0.02f);
    EXPECT_NEAR(vcam.orbitHeading - start, 14.5f * 1.2f, 1e-3f);
  }
}

TEST(CameraOrbitTarget, LeavesACameraWithoutAnOrbitAlone) {
  TestWorld w;
  auto& rig = w->CreateObject("Plain");
  auto& vcam = rig.AddComponent<platform::VirtualCamera>();
  vcam.orbitHeading = 10;
  auto& orbit = rig.AddComponent<quizdown::CameraOrbitTarget>();
  // This object has no virtual camera at all; the 30 frames only have to pass without trouble.
  w->CreateObject("Bare").AddComponent<quizdown::CameraOrbitTarget>();
  w.Step(30);
  EXPECT_FALSE(orbit.orbitalTransposer);
  EXPECT_FLOAT_EQ(vcam.orbitHeading, 10);
}

TEST(NameplateFaceCamera, FacesAwayFromTheCameraUprightWithoutRoll) {
  TestWorld w;
  auto& plate = w->CreateObject("Plate");
  plate.transform().SetPosition({4, 1, 3});
  plate.transform().SetEulerAngles({10, 20, 30});
  plate.AddComponent<quizdown::NameplateFaceCamera>();
  w.Step();
  // With no camera it keeps its turn.
  EXPECT_NEAR(plate.transform().eulerAngles().z, 30, 1e-3f);

  // The camera appears after the plate has already run a frame, so the plate must go on looking
  // for one rather than give up at its start.
  auto& camera = w->CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<platform::Camera>();
  for (const Vec3 at : {Vec3(0, 5, -8), Vec3(10, 0, 3), Vec3(4, 9, 2.5f)}) {
    SCOPED_TRACE(at.x);
    camera.transform().SetPosition(at);
    w.Step();
    const Vec3 forward = plate.transform().forward();
    // The plate's forward runs from the camera to the plate: for the camera at (10, 0, 3) it is
    // (-6, 1, 0) made unit length. The last position is almost straight overhead, where forward
    // nearly lines up with the vertical and the upright turn is hardest to keep.
    EXPECT_NEAR(glm::length(forward - glm::normalize(Vec3(4, 1, 3) - at)), 0, 1e-4f);
    EXPECT_NEAR(plate.transform().right().y, 0, 1e-4f);  // no roll
    EXPECT_GT(plate.transform().up().y, 0);              // upright
  }
}

TEST(PlayerNameplate, ShowsThePlayersNameAsTyped) {
  TestWorld w;
  quizdown::DIP::Player::playerName = "Ana <size=90>x";
  auto& plate = w->CreateObject("Plate");
  auto& text = plate.AddComponent<platform::WorldText>();
  text.text = "placeholder";
  plate.AddComponent<quizdown::PlayerNameplate>();
  w.Step();
  EXPECT_EQ(text.text, "Ana <size=90>x");
  // The plain text still holds the tag, so a name that looks like markup is shown letter by letter
  // and cannot change the size.
  EXPECT_EQ(text.PlainText(), "Ana <size=90>x");
  // Without a 3D text it says so and does nothing else.
  w->CreateObject("Lonely").AddComponent<quizdown::PlayerNameplate>();
  w.Step();
  EXPECT_TRUE(w.log().ContainsSubstring(platform::LogLevel::Warning, "no 3D text"));
  // The name is static, so it would otherwise carry over into later tests in the same process.
  quizdown::DIP::Player::playerName.clear();
}

TEST(PlayerCrown, PopsInWithAnOvershootAndSettlesAtItsScale) {
  TestWorld w;
  auto& go = w->CreateObject("Crown");
  go.transform().SetLocalScale(Vec3(0));
  auto& crown = go.AddComponent<quizdown::PlayerCrown>();
  crown.appearScale = {1.5f, 1.2f, 1.5f};
  crown.appearDur = 0.5f;
  w.Step();
  crown.Appear();
  float peak = 0;
  for (int i = 0; i < 40; ++i) {
    w.Step();
    peak = std::max(peak, go.transform().localScale().x);
  }
  EXPECT_GT(peak, 1.5f);  // out-back overshoots
  // An exact comparison: the animation has to end on the target itself, not merely close to it,
  // within the 40 frames.
  EXPECT_EQ(go.transform().localScale(), crown.appearScale);
  // Again at full scale: it stays there throughout.
  crown.Appear();
  for (int i = 0; i < 40; ++i) {
    w.Step();
    // Start and target are now equal, so the overshoot has no distance to act on. Starting again
    // from zero would fail here on the first frames.
    EXPECT_NEAR(go.transform().localScale().y, 1.2f, 1e-5f);
  }
}

}  // namespace
