#include <gtest/gtest.h>

#include <string>

#include "menu/menu_scene_fixture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

using quizdown::DIP;

namespace {

class TextSize : public menu_test::MenuScene {};

// Normal, large, largest and round again; stored; a flag for one run wins until the player chooses.
TEST_F(TextSize, TheSwitchStepsThroughTheSizesAndStoresThem) {
  DIP::TextSize::forRun = 2;
  OpenMenu();
  Ui("Country Selector").SetActive(false);  // a first start shows it over everything
  EXPECT_FLOAT_EQ(w->ui().textScale, 1.5f);
  EXPECT_FALSE(w.prefs().HasKey("Settings.TextSize"));
  TapOn("Main Menu/Settings");
  const auto& caption = UiComponent<platform::Text>("Settings Panel/Card/Text Size/Caption");
  const struct {
    float scale;
    const char* caption;
  } steps[] = {{1.0f, "TEXT SIZE: NORMAL"}, {1.25f, "TEXT SIZE: LARGE"}, {1.5f, "TEXT SIZE: LARGEST"}, {1.0f, "TEXT SIZE: NORMAL"}};
  int stored = 0;
  for (const auto& step : steps) {
    TapOn("Settings Panel/Card/Text Size");
    EXPECT_FLOAT_EQ(w->ui().textScale, step.scale) << step.caption;
    EXPECT_EQ(caption.text, step.caption);
    EXPECT_EQ(w.prefs().GetInt("Settings.TextSize", -1), stored % 3) << step.caption;
    ++stored;
  }
  // The next start, and a round started on its own, take the stored size.
  TapOn("Settings Panel/Card/Text Size");
  w.Restart();
  testing_support::ResetProcess();
  ASSERT_TRUE(w.LoadScene(scenes::kMenuScene));
  w.Step();
  EXPECT_FLOAT_EQ(w->ui().textScale, 1.25f);
  w.Restart();
  testing_support::ResetProcess();
  ASSERT_TRUE(w.LoadScene("Wind Up 8"));
  EXPECT_FLOAT_EQ(w->ui().textScale, 1.25f);
}

}  // namespace
