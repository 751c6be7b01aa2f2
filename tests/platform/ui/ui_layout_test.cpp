#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

using platform::Rect;
using platform::Vec2;
using platform::Vec3;

// The tolerance absorbs float rounding, for example from the 4/3 scale.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectRect(const Rect& actual, Vec2 min, Vec2 max, const char* what) {
  ExpectNear(actual.min, min, what);
  ExpectNear(actual.max, max, what);
}

TEST(UiCanvas, FitsTheReferenceInsideTheScreen) {
  struct Case {
    Vec2 screen;
    float scale;
    Vec2 canvas;
  };
  const Case cases[] = {
      {{1080, 1920}, 1, {1080, 1920}},
      {{540, 960}, 0.5f, {1080, 1920}},
      {{1440, 3200}, 4.0f / 3.0f, {1080, 2400}},  // taller phone: extra height
      // Landscape turns the reference on its side: text keeps the size it has on a portrait phone of the
      // same short side, and the width is the extra room.
      {{960, 540}, 0.5f, {1920, 1080}},
      {{844, 390}, 390.0f / 1080, {844.0f * 1080 / 390, 1080}},
      {{2160, 1920}, 1.125f, {1920, 1920 / 1.125f}},  // nearly square: the long side limits
  };
  for (const Case& c : cases) {
    testing_support::TestWorld w;
    w->SetScreenSize(c.screen);
    EXPECT_NEAR(platform::CanvasScale(w.world()), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    ExpectNear(platform::CanvasSize(w.world()), c.canvas, "canvas size");
    ExpectNear(platform::ScreenToCanvas(w.world(), c.screen * 0.25f), c.canvas * 0.25f, "to canvas");
    ExpectNear(platform::CanvasToScreen(w.world(), c.canvas * 0.75f), c.screen * 0.75f, "to screen");
  }
}

class UiLayout : public ui_test::UiFixture {};

TEST_F(UiLayout, AnElementTakesItsLandscapePlaceOnAWideScreenOnly) {
  auto& rect = w->CreateObject("Button Row", &canvas.transform()).AddComponent<platform::UiRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0};
  rect.anchoredPosition = {0, 100};
  rect.sizeDelta = {400, 150};
  rect.SetLandscapePlace({1, 0}, {-40, 40});
  w->SetScreenSize({540, 960});
  ExpectRect(rect.CanvasRect(), {340, 100}, {740, 250}, "portrait");
  w->SetScreenSize({960, 540});
  ExpectRect(rect.CanvasRect(), {1480, 40}, {1880, 190}, "landscape");
}

TEST_F(UiLayout, AnchorsOnATallerThanReferenceScreen) {
  w->SetScreenSize({1440, 3200});  // canvas 1080 x 2400 at 4/3 pixels per unit

  auto& panel = w->CreateObject("Panel", &canvas.transform()).AddComponent<platform::UiRect>();
  panel.SetStretch();
  panel.SetOffsetMin({20, 30});
  panel.SetOffsetMax({-20, -40});
  ExpectRect(panel.CanvasRect(), {20, 30}, {1060, 2360}, "stretched panel");

  // Anchors and pivot keep their defaults, the middle of the parent: the panel's centre is (540,
  // 1195), and half of 400 x 200 goes to each side.
  auto& centred = w->CreateObject("Centred", &panel.transform()).AddComponent<platform::UiRect>();
  centred.sizeDelta = {400, 200};
  ExpectRect(centred.CanvasRect(), {340, 1095}, {740, 1295}, "centred child");

  auto& header = w->CreateObject("Header", &panel.transform()).AddComponent<platform::UiRect>();
  header.anchorMin = {0, 1};
  header.anchorMax = {1, 1};
  header.pivot = {0.5f, 1};
  header.anchoredPosition = {0, -10};
  // On a stretched axis the size is added to the anchor span: 1040 - 100 = 940 wide around x 540.
  // The top is 2360 - 10 = 2350, and the bottom lies 150 lower.
  header.sizeDelta = {-100, 150};
  ExpectRect(header.CanvasRect(), {70, 2200}, {1010, 2350}, "top-stretched header");

  // A tap in pixels lands on the centred child, not on the header.
  int clicks = 0;
  auto& button = centred.gameObject().AddComponent<platform::Button>();
  button.AddListener([&clicks] { ++clicks; });
  w.Tap(platform::CanvasToScreen(w.world(), {540, 1195}));
  EXPECT_EQ(clicks, 1);
  // Five units below the child's lower edge at 1095, so the count must stay.
  w.Tap(platform::CanvasToScreen(w.world(), {540, 1090}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiLayout, ScaleAndRotationApplyAroundThePivotToTheSubtree) {
  int panelClicks = 0, childClicks = 0;
  platform::Button& panelButton = MakeButton("Panel", {540, 960}, {400, 400}, panelClicks);
  platform::Button& child = MakeButton("Child", {300, 200}, {100, 100}, childClicks, &panelButton.gameObject());
  auto& childRect = *child.gameObject().GetComponent<platform::UiRect>();
  ExpectRect(childRect.CanvasRect(), {590, 910}, {690, 1010}, "child layout");

  // Growing the panel (as a pop-in tween does) moves and grows its child about the panel's pivot.
  panelButton.transform().SetLocalScale({1.5f, 1.5f, 1});
  // Corners include scale. Measured from the pivot (540, 960), the left edge goes from 590 to 540
  // + 1.5 * 50 = 615.
  const auto corners = childRect.CanvasCorners();
  ExpectNear(corners[0], {615, 885}, "scaled child bottom left");
  ExpectNear(corners[2], {765, 1035}, "scaled child top right");
  EXPECT_TRUE(childRect.ContainsCanvasPoint({760, 1030}));
  EXPECT_FALSE(childRect.ContainsCanvasPoint({600, 900}));
  w.Tap({760, 1030});
  EXPECT_EQ(childClicks, 1);
  // The panel's right edge moves from 740 to 840, while the child ends at 765.
  w.Tap({800, 960});  // beyond the panel's layout rect but inside its grown one
  EXPECT_EQ(panelClicks, 1);

  // A quarter turn of a wide element turns it upright.
  panelButton.transform().SetLocalScale({1, 1, 1});
  auto& bar = *Element("Bar", {540, 400}, {300, 60}).GetComponent<platform::UiRect>();
  bar.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(bar.rotationDegrees(), 90, 1e-3f);
  // Upright, the bar spans x 510 to 570 and y 250 to 550.
  EXPECT_TRUE(bar.ContainsCanvasPoint({540, 530}));
  EXPECT_FALSE(bar.ContainsCanvasPoint({650, 400}));

  // Shrunk to nothing, nothing is hit.
  panelButton.transform().SetLocalScale({0, 0, 1});
  // Taps the pivot itself, the point onto which panel and child both collapse.
  w.Tap({540, 960});
  EXPECT_EQ(panelClicks, 1);
  EXPECT_EQ(childClicks, 1);
}

}  // namespace
