// Play's camera on the real dash scenes, frame by frame as the player runs each segment: on every phone
// shape the doors and the question board stay whole on screen and below the round display, and until the
// lock the answers are large enough to read, from the moment every door can still be reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/dash/dash_camera_framing.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "platform/ui/text.h"
#include "menu/country_manager.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/visibility_group.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/names_off_text.h"
#include "scenes/dash_scenes.h"
#include "scenes/dash_templates.h"
#include "scenes/level_scene_base.h"
#include "scenes/scene_catalog.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;
using platform::Vec3;
namespace dash = scenes::dash;

struct Shape {
  int width, height;
};

// Canvas units a world-space height at `at` spans on screen.
float CanvasHeight(const platform::Camera& camera, const platform::World& world, Vec3 at, float height) {
  const Vec2 low = camera.WorldToScreenPoint(at - Vec3(0, height / 2, 0));
  const Vec2 high = camera.WorldToScreenPoint(at + Vec3(0, height / 2, 0));
  return (high.y - low.y) / platform::CanvasScale(world);
}

std::vector<quizdown::DoorsBehavior*> SegmentsAlongTheCourse(platform::World& world) {
  std::vector<quizdown::DoorsBehavior*> segments = world.FindObjectsOfType<quizdown::DoorsBehavior>();
  std::sort(segments.begin(), segments.end(),
            [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
  return segments;
}

class DashRound : public ::testing::Test {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    w.prefs().SetInt("Tutorial.HasSeen.DASH", 3);  // straight into play
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

class DashFraming : public DashRound, public ::testing::WithParamInterface<Shape> {};

TEST_P(DashFraming, DoorsAndBoardStayWholeBelowTheRoundDisplayUntilSteeringLocks) {
  const Shape shape = GetParam();
  w->SetScreenSize({static_cast<float>(shape.width), static_cast<float>(shape.height)});
  w->ui().safeAreaInset = {};
  ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
  w.Step();
  auto* framing = w->FindObjectOfType<quizdown::DashCameraFraming>();
  ASSERT_NE(framing, nullptr);
  const std::vector<quizdown::DoorsBehavior*> segments = SegmentsAlongTheCourse(w.world());
  ASSERT_EQ(segments.size(), 3u);
  const platform::Transform& player = *framing->player;
  std::vector<const platform::WorldText*> names;
  for (auto* plate : w->FindObjectsOfType<quizdown::NameplateFaceCamera>())
    names.push_back(plate->gameObject().GetComponent<platform::WorldText>());

  const float scale = platform::CanvasScale(w.world());
  const float hudBottomPixel = static_cast<float>(shape.height) - scenes::kHudBandHeight * scale;
  std::vector<int> framesChecked(segments.size(), 0);
  std::vector<float> smallestAnswer(segments.size(), 1e9f), smallestQuestion(segments.size(), 1e9f);
  for (int frame = 0; frame < 60 * 40; ++frame) {
    w.Step();
    const platform::VirtualCamera* shown = w->cameras().shown();
    if (!shown || shown != framing->vcam.Get() || w->cameras().IsBlending()) continue;
    const platform::Camera& camera = *platform::Camera::Main(w.world());
    // From the moment a segment is the one ahead (its board shows), its board and doors are clear of the
    // round display, also while the view turns to them from the last doors.
    if (const quizdown::DoorsBehavior* ahead = framing->SegmentAhead())
      for (const Vec3& corner : framing->DoorAndBoardCorners(ahead->transform().position()))
        EXPECT_LE(camera.WorldToScreenPoint(corner).y, hudBottomPixel + 1)
            << shape.width << "x" << shape.height << " ahead at " << player.position().z - ahead->transform().position().z;
    for (size_t s = 0; s < segments.size(); ++s) {
      const float local = player.position().z - segments[s]->transform().position().z;
      if (local < 0 || local > dash::kSegmentDisableMoveZ) continue;
      ++framesChecked[s];
      for (const Vec3& corner : framing->DoorAndBoardCorners(segments[s]->transform().position())) {
        const Vec2 px = camera.WorldToScreenPoint(corner);
        EXPECT_GE(px.x, 0) << shape.width << "x" << shape.height << " segment " << s << " at " << local;
        EXPECT_LE(px.x, static_cast<float>(shape.width)) << shape.width << "x" << shape.height << " segment " << s << " at " << local;
        EXPECT_LE(px.y, hudBottomPixel + 1) << shape.width << "x" << shape.height << " segment " << s << " at " << local;
        EXPECT_GE(px.y, 0) << shape.width << "x" << shape.height << " segment " << s << " at " << local;
      }
      // No name label shown over the board or the doors (the labels were placed on the last frame's view).
      Vec2 low(1e9f), high(-1e9f);
      for (const Vec3& corner : framing->DoorAndBoardCorners(segments[s]->transform().position())) {
        low = glm::min(low, camera.WorldToScreenPoint(corner));
        high = glm::max(high, camera.WorldToScreenPoint(corner));
      }
      const Vec2 slack = (high - low) * 0.03f;
      for (const platform::WorldText* name : names) {
        Vec2 a, b;
        if (!name->enabled() || !quizdown::WorldTextScreenRect(*name, &a, &b)) continue;
        const bool over = a.x < high.x - slack.x && b.x > low.x + slack.x && a.y < high.y - slack.y && b.y > low.y + slack.y;
        EXPECT_FALSE(over) << shape.width << "x" << shape.height << " '" << name->text << "' over segment " << s << " at " << local;
      }
      // From the moment every door can still be reached, until steering locks.
      if (local >= dash::kSegmentDoorZ - framing->readFrom) {
        for (const auto& door : segments[s]->doors)
          smallestAnswer[s] = std::min(smallestAnswer[s], CanvasHeight(camera, w.world(), door->answer->transform().position(),
                                                                       door->answer->fontSize));
        const platform::WorldText& q = *segments[s]->questionText;
        smallestQuestion[s] = std::min(smallestQuestion[s], CanvasHeight(camera, w.world(), q.transform().position(), q.fontSize));
      }
    }
    if (framesChecked.back() > 0 && player.position().z > segments.back()->transform().position().z + dash::kSegmentDisableMoveZ) break;
  }
  for (size_t s = 0; s < segments.size(); ++s) {
    EXPECT_GT(framesChecked[s], 60) << "segment " << s << " was not run in play's view";
    std::printf("%dx%d segment %zu: answers at least %.1f, question at least %.1f canvas units\n", shape.width, shape.height, s,
                smallestAnswer[s], smallestQuestion[s]);
    // On every shape, turned on its side too, as large as the must-read size (in landscape the canvas
    // keeps the short side's scale, so this is the size it has on a portrait phone of that side).
    EXPECT_GE(smallestAnswer[s], 36.0f) << "segment " << s;
    EXPECT_GE(smallestQuestion[s], 36.0f) << "segment " << s;
  }
}

// Only the board of the segment ahead shows: a later one would show through behind it.
TEST_F(DashRound, OnlyTheBoardAheadShows) {
  ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
  w.Step();
  auto* framing = w->FindObjectOfType<quizdown::DashCameraFraming>();
  ASSERT_NE(framing, nullptr);
  const std::vector<quizdown::DoorsBehavior*> segments = SegmentsAlongTheCourse(w.world());
  ASSERT_EQ(segments.size(), 3u);
  auto boardShown = [](const quizdown::DoorsBehavior* s) { return s->questionText->transform().parent()->gameObject().activeSelf(); };
  const platform::Transform& player = *framing->player;
  for (size_t ahead = 0; ahead < segments.size(); ++ahead) {
    const float doors = segments[ahead]->transform().position().z + dash::kSegmentDoorZ;
    ASSERT_TRUE(w.StepUntil([&] { return player.position().z > doors - 10; }, 60 * 60)) << "segment " << ahead;
    for (size_t s = 0; s < segments.size(); ++s) EXPECT_EQ(boardShown(segments[s]), s == ahead) << "ahead " << ahead << ", board " << s;
  }
}

// The end panel puts the round display away and shows the chest as stored, before any point is added.
TEST_F(DashRound, EndPanelHidesTheRoundDisplayAndShowsTheChest) {
  w.prefs().SetInt("CHEST", 20);  // of a full chest of 50
  ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
  w.StepSeconds(8);
  platform::GameObject* layer = w->FindObject("Game UI Layer");
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(layer->activeSelf());
  ASSERT_TRUE(quizdown::GameUi::Instance);
  quizdown::GameUi::Instance->ShowEndPanel();
  w.Step();
  EXPECT_FALSE(layer->activeSelf());
  platform::GameObject* percent = w->FindObject("Chest Percent");
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->GetComponent<platform::Text>()->text, "40%");
}

// "QUALIFIED!" stays above the end panel when that comes up over it, whatever the screen's shape (it was
// half hidden behind the panel's top on a 9:20 phone).
TEST_F(DashRound, WinCaptionStaysClearOfTheEndPanelOnEveryShape) {
  for (const Shape shape : {Shape{1080, 1920}, Shape{1080, 2400}, Shape{1080, 2520}, Shape{960, 540}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    w->SetScreenSize({static_cast<float>(shape.width), static_cast<float>(shape.height)});
    ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
    w.Step();
    quizdown::GameUi& ui = *quizdown::GameUi::Instance;
    ui.cgWin->Show();
    ui.ShowEndPanel();
    w.Step();
    platform::Rect caption{}, panel{};
    int found = 0;
    for (const auto& item : w->ui().DrawList()) {
      if (item.object->name() == "Win Caption") caption = item.rect, ++found;
      if (item.object->name() == "End Panel") panel = item.rect, ++found;
    }
    ASSERT_EQ(found, 2);
    // The caption's letters: the middle of its rect, a line of its size, and the bounce on top.
    const float letters = caption.center().y - 130 * 0.5f - 130 * 0.35f;
    EXPECT_GT(letters, panel.max.y);
    EXPECT_LT(caption.max.y, platform::CanvasSize(w.world()).y);  // and on screen
  }
}

// The hint at the bottom stays until the player first steers, then fades for good, so it never stands
// over the runners and the door feedback below it.
TEST_F(DashRound, TheHintFadesOnceThePlayerHasActed) {
  ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
  w.Step();
  auto* director = quizdown::GameManager::Instance.Get();
  ASSERT_TRUE(director && director->goReadyTexts);
  auto* hint = director->goReadyTexts->GetComponent<platform::VisibilityGroup>();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(w.StepUntil([&] { return director->goReadyTexts->activeInHierarchy(); }, 60 * 10));
  w.StepSeconds(2.0);
  EXPECT_EQ(hint->alpha, 1);  // nothing done yet: it stays

  const Vec2 middle = w->screenSize() * 0.5f;
  w.PointerDown(middle);
  w.Step();
  w.PointerMove(middle + Vec2(60, 0));
  w.StepSeconds(1.0);
  w.PointerUp(middle + Vec2(60, 0));
  w.Step();
  EXPECT_EQ(hint->alpha, 0);
  w.StepSeconds(3.0);
  EXPECT_EQ(hint->alpha, 0);  // for good
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, DashFraming,
                         ::testing::Values(Shape{1080, 1920}, Shape{540, 960}, Shape{540, 1170}, Shape{1080, 2400},
                                           Shape{1080, 2520}, Shape{960, 540}, Shape{844, 390}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
