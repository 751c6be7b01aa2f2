// The browser build's glue that does not need a browser: the address's options, the fingers, the canvas's
// pixels and safe area, and what the page learns of the game.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/web/canvas_fit.h"
#include "app/web/drawing_scale.h"
#include "app/web/page_probe.h"
#include "app/web/touch_tracker.h"
#include "app/web/web_options.h"
#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_question_board_behavior.h"
#include "menu/country_manager.h"
#include "menu/menu_scene_fixture.h"
#include "platform/input.h"
#include "platform/ui/input_field.h"
#include "platform/world.h"
#include "scenes/scene_catalog.h"
#include "scenes/windup_scenes.h"
#include "state/dip.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;

TEST(WebOptions, AddressPartsAreReadOrReportedAndLeftOut) {
  const app::WebOptions all = app::ParseWebQuery("?bot-skill=0.75&seed=42&scene=Dash+3Q&verbose");
  EXPECT_EQ(all.botSkill, 0.75);
  EXPECT_EQ(all.seed, 42u);
  EXPECT_EQ(all.scene, "Dash 3Q");
  EXPECT_TRUE(all.verbose);
  EXPECT_TRUE(all.problems.empty());
  EXPECT_EQ(app::ParseWebQuery("scene=Dash%203Q&&").scene, "Dash 3Q");
  EXPECT_EQ(app::ParseWebQuery("scene=100%").scene, "100%");  // a broken escape stays as typed

  struct Case {
    const char* query;
    const char* problem;
  };
  const Case bad[] = {
      {"bot-skill=1.5", "bot-skill: expected a number from 0 to 1, got '1.5'"},
      {"bot-skill=nan", "bot-skill: expected a number from 0 to 1, got 'nan'"},
      {"seed=-3", "seed: expected a whole number, got '-3'"},
      {"seed=99999999999999999999999", "seed: expected a whole number, got '99999999999999999999999'"},
      {"scene=", "scene: expected a scene name"},
      {"fly=1", "unknown option 'fly'"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.query);
    const app::WebOptions options = app::ParseWebQuery(c.query);
    ASSERT_EQ(options.problems.size(), 1u);
    EXPECT_EQ(options.problems[0], c.problem);
    EXPECT_FALSE(options.botSkill);
    EXPECT_EQ(options.seed, 0u);
    EXPECT_EQ(options.scene, "");
  }
}

// One queued event as the game reads it after a frame.
struct Seen {
  bool down, held, up;
  Vec2 at;
};
Seen Frame(platform::Input& input) {
  input.BeginFrame();
  Seen seen{input.GetPointerDown(), input.GetPointer(), input.GetPointerUp(), input.pointerPosition()};
  input.EndFrame();
  return seen;
}

TEST(TouchTracker, TheFirstFingerSteersInFramebufferPixelsAndOthersAreIgnored) {
  using Phase = app::TouchTracker::Phase;
  app::TouchTracker touches;
  platform::Input input;
  touches.SetCanvas({390, 844}, {1170, 2532});
  touches.Handle(Phase::Down, 7, {100, 200}, input);
  Seen seen = Frame(input);
  EXPECT_TRUE(seen.down);
  EXPECT_EQ(seen.at, Vec2(300, 2532 - 600));  // three device pixels a CSS pixel, counted from the bottom

  touches.Handle(Phase::Down, 8, {300, 700}, input);  // a second finger lands ...
  touches.Handle(Phase::Move, 8, {310, 700}, input);
  touches.Handle(Phase::Move, 7, {120, 200}, input);  // ... while the first drags on
  touches.Handle(Phase::Up, 8, {310, 700}, input);    // and lifts: the first is still held
  seen = Frame(input);
  EXPECT_TRUE(seen.held);
  EXPECT_FALSE(seen.up);
  EXPECT_EQ(seen.at, Vec2(360, 1932));

  // A touch the browser takes over ends where it was last seen; then any finger may steer.
  touches.Handle(Phase::Cancel, 7, {0, 0}, input);
  seen = Frame(input);
  EXPECT_TRUE(seen.up);
  EXPECT_EQ(seen.at, Vec2(360, 1932));
  touches.Handle(Phase::Down, 9, {10, 10}, input);
  EXPECT_TRUE(Frame(input).down);
  touches.Release(input);  // the page was hidden mid-drag
  EXPECT_TRUE(Frame(input).up);
  EXPECT_FALSE(touches.holding());
}

TEST(CanvasFit, DrawingBufferFollowsThePixelRatioWithinWhatAPhoneFillsAndSafeAreaBecomesCanvasUnits) {
  struct Case {
    Vec2 css;
    float ratio, scale;
    Vec2 buffer;
  } cases[] = {
      {{390, 844}, 2, 1, {780, 1688}},
      {{390.5f, 844}, 2, 1, {781, 1688}},
      {{390, 844}, 3, 1, {780, 1688}},         // two device pixels a CSS pixel at most
      {{600, 1100}, 2, 1, {1047, 1920}},       // a long side of 1,920 at most
      {{390, 844}, 3, 0.8f, {624, 1350}},      // lowered while frames run long
      {{390, 844}, 3, 0.2f, {390, 844}},       // never below a pixel a CSS pixel
      {{1200, 2400}, 1, 1, {960, 1920}},       // unless the long side's cap is below that
      {{0, 0}, 0, 1, {1, 1}},
      {{390, 844}, NAN, NAN, {390, 844}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::DrawingBufferSize(c.css, c.ratio, c.scale), c.buffer) << c.css.x << " x " << c.css.y << " at " << c.ratio;
  }

  platform::World world;
  world.SetScreenSize({1170, 2532});  // 1080 units across: 1170 / 1080 pixels a unit
  const platform::SafeAreaInset inset = app::SafeAreaInCanvasUnits(world, {47, 0, 34, -5}, {390, 844});
  EXPECT_NEAR(inset.top, 47 * 3 * 1080.0f / 1170, 0.01f);
  EXPECT_NEAR(inset.bottom, 34 * 3 * 1080.0f / 1170, 0.01f);
  EXPECT_EQ(inset.left, 0);
  EXPECT_EQ(inset.right, 0);
}

// Frames of one interval, `seconds` long; the scale after them.
float Frames(app::DrawingScale& scale, double intervalMs, double seconds) {
  for (double t = 0; t < seconds * 1000; t += intervalMs) scale.Frame(intervalMs);
  return scale.scale();
}

TEST(DrawingScale, LowersWhileFramesRunLongAndTriesAgainLessOftenEachTime) {
  app::DrawingScale scale;
  EXPECT_EQ(Frames(scale, 16.7, 10), 1) << "frames on time keep the full size";
  EXPECT_EQ(Frames(scale, 1000, 10), 1) << "stalls (a load, a hidden page) are not drawing";
  EXPECT_FLOAT_EQ(Frames(scale, 33, 1), 0.8f) << "a stretch of long frames lowers it a step";
  EXPECT_FLOAT_EQ(Frames(scale, 33, 10), app::DrawingScale::kLowest) << "and further while they stay long";
  EXPECT_FLOAT_EQ(Frames(scale, 16.7, 3), app::DrawingScale::kLowest) << "held a while";
  EXPECT_FLOAT_EQ(Frames(scale, 16.7, 1.5), 0.625f) << "then tried a step higher";
  EXPECT_FLOAT_EQ(Frames(scale, 33, 1), app::DrawingScale::kLowest) << "long again: down";
  EXPECT_FLOAT_EQ(Frames(scale, 16.7, 6), app::DrawingScale::kLowest) << "and held twice as long";
  EXPECT_FLOAT_EQ(Frames(scale, 16.7, 3), 0.625f);
  EXPECT_EQ(Frames(scale, 16.7, 60), 1) << "frames on time bring it back to the full size";
}

class PageProbeOnTheMenu : public menu_test::MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    w->SetScreenSize({1170, 2532});
    w.prefs().SetString("PlayerCountry", "FR");
    OpenMenu();
  }
  app::PageProbe probe{Vec2(1.0f / 3)};  // CSS pixels a framebuffer pixel
};

TEST_F(PageProbeOnTheMenu, AnElementsBoxIsWhereATapOnItLands) {
  const auto name = probe.Element(w.world(), "Player Card/Player Name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->alpha, 1);
  EXPECT_TRUE(name->interactable);
  const Vec2 middle = (name->min + name->max) * 0.5f;
  // The page's tap at that CSS point reaches the field, in the page's check and in the game.
  app::TouchTracker touches;
  touches.SetCanvas({390, 844}, {1170, 2532});
  platform::InputField* field = app::PageProbe::FieldAt(w.world(), touches.ToFramebuffer(middle));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->gameObject().name(), "Player Name");
  touches.Handle(app::TouchTracker::Phase::Down, 1, middle, w->input());
  w.Step();
  touches.Handle(app::TouchTracker::Phase::Up, 1, middle, w->input());
  w.Step();
  EXPECT_TRUE(field->isFocused());

  EXPECT_EQ(app::PageProbe::FieldAt(w.world(), touches.ToFramebuffer((probe.Element(w.world(), "Play")->min))), nullptr);
  EXPECT_EQ(probe.Element(w.world(), "Player Name/Text")->text, field->text());
  EXPECT_FALSE(probe.Element(w.world(), "Shop Panel/Player Name"));  // not above it
  EXPECT_FALSE(probe.Element(w.world(), "Nothing"));

  const nlohmann::json state = nlohmann::json::parse(app::PageProbe::Describe(w.world(), 12));
  EXPECT_EQ(state["scene"], "Menu");
  EXPECT_EQ(state["frame"], 12);
  EXPECT_EQ(state["menu"], true);
  EXPECT_EQ(state["field"]["name"], "Player Name");
  EXPECT_EQ(state["field"]["keyboard"], "text");
  EXPECT_TRUE(state["player"].is_null());
  EXPECT_EQ(state["endPanel"], false);
  EXPECT_EQ(state["won"], false);
  EXPECT_EQ(state["lost"], false);
}

// The page finds the dial of the real wind-up scene on the phone's screen, and a finger circling that
// point turns it.
TEST(PageProbeOnAWindUpRound, ADialShownAtThePointAFingerCirclesTurns) {
  quizdown::CountryManager::staticCountries.clear();
  quizdown::CountryManager::myCountry.reset();
  testing_support::TestWorld w{scenes::RegisterAll};
  w->SetScreenSize({1170, 2532});
  w.prefs().SetInt(quizdown::PrefKeys::ppTutorialHasSeen[static_cast<size_t>(quizdown::LevelType::WINDUP)].name, 3);
  ASSERT_TRUE(w.LoadScene(scenes::kWindUp8Scene));
  ASSERT_TRUE(w.StepUntil([] { return quizdown::WindUpBehavior::Instance && quizdown::WindUpBehavior::Instance->questionBoard->isShowing; }, 600));
  w.StepSeconds(0.3);

  const app::PageProbe probe{Vec2(1.0f / 3)};
  const auto dial = probe.Object(w.world(), "Dial Board/Dial");
  ASSERT_TRUE(dial);
  EXPECT_TRUE(dial->inView);
  EXPECT_GT(dial->css.x, 0);
  EXPECT_LT(dial->css.x, 390);
  EXPECT_GT(dial->css.y, 0);
  EXPECT_LT(dial->css.y, 844);
  EXPECT_FALSE(probe.Object(w.world(), "Menu/Dial"));
  EXPECT_FALSE(probe.Object(w.world(), "Nothing"));

  app::TouchTracker touches;
  touches.SetCanvas({390, 844}, {1170, 2532});
  const auto around = [&](float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return dial->css + 60.0f * Vec2(std::cos(r), std::sin(r));
  };
  touches.Handle(app::TouchTracker::Phase::Down, 1, around(0), w->input());
  w.Step();
  for (int step = 1; step <= 9; ++step) {
    touches.Handle(app::TouchTracker::Phase::Move, 1, around(10.0f * static_cast<float>(step)), w->input());
    w.Step();
  }
  const auto turned = probe.Object(w.world(), "Dial Board/Dial");
  ASSERT_TRUE(turned);
  float change = std::fmod(turned->eulerAngles.y - dial->eulerAngles.y + 540.0f, 360.0f) - 180.0f;
  EXPECT_GT(std::abs(change), 45) << "the dial turned " << change << " degrees";
  touches.Handle(app::TouchTracker::Phase::Up, 1, around(90), w->input());
  w.Step();
}

}  // namespace
