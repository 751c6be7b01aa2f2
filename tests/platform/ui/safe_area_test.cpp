#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace {

using platform::Vec2;

class SafeArea : public ui_test::UiFixture {};

// An element marked to keep inside the safe area lays out inside it, in the rect the renderer draws and
// hit tests alike; its unmarked siblings keep the whole canvas.
TEST_F(SafeArea, MarkedElementsLayOutInsideTheInsetAndHitsFollow) {
  w->ui().safeAreaInset = {120, 60, 30, 10};  // top, bottom, left, right
  platform::GameObject& safe = w->CreateObject("Safe", &canvas.transform());
  auto& safeRect = safe.AddComponent<platform::UiRect>();
  safeRect.SetStretch();
  safeRect.insideSafeArea = true;
  platform::GameObject& full = w->CreateObject("Full", &canvas.transform());
  full.AddComponent<platform::UiRect>().SetStretch();
  // A button in the top-left corner of the safe part.
  platform::GameObject& corner = w->CreateObject("Corner", &safe.transform());
  auto& cornerRect = corner.AddComponent<platform::UiRect>();
  cornerRect.anchorMin = cornerRect.anchorMax = cornerRect.pivot = {0, 1};
  cornerRect.sizeDelta = {200, 150};
  corner.AddComponent<platform::Image>();
  int clicks = 0;
  corner.AddComponent<platform::Button>().AddListener([&clicks] { ++clicks; });

  const platform::Rect expected{{30, 60}, {1070, 1800}};
  EXPECT_EQ(safeRect.CanvasRect(), expected);
  EXPECT_EQ(full.GetComponent<platform::UiRect>()->CanvasRect(), (platform::Rect{{0, 0}, {1080, 1920}}));
  EXPECT_EQ(cornerRect.CanvasRect(), (platform::Rect{{30, 1650}, {230, 1800}}));
  const auto items = w->ui().DrawList();
  const auto drawn = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.object == &corner; });
  ASSERT_NE(drawn, items.end());
  EXPECT_EQ(drawn->rect, cornerRect.CanvasRect());

  // Under the notch, where the corner would be without the inset: nothing. Inside: the button.
  w.Tap({60, 1880});
  EXPECT_EQ(clicks, 0);
  w.Tap({100, 1700});
  EXPECT_EQ(clicks, 1);

  // An inset larger than the screen collapses the safe rect instead of turning it inside out.
  w->ui().safeAreaInset = {1500, 1500, 0, 0};
  const platform::Rect collapsed = w->ui().SafeRect();
  EXPECT_GE(collapsed.height(), 0);
  EXPECT_GE(safeRect.CanvasRect().height(), 0);
}

}  // namespace
