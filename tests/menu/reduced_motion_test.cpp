#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "menu/menu_scene_fixture.h"
#include "menu/reduced_motion_switch.h"
#include "platform/ui/text.h"
#include "scenes/dash_scenes.h"
#include "scenes/windup_scenes.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"

using quizdown::DIP;

namespace {

class ReducedMotion : public menu_test::MenuScene {};

struct MotionCase {
  std::optional<int> stored;
  bool byDefault;
  std::optional<bool> forRun;
  bool reduced;
};

// The run's flag, else the player's stored choice, else the default (the browser's own setting).
TEST_F(ReducedMotion, TheFlagTheStoredChoiceAndTheDefaultInThatOrder) {
  const MotionCase cases[] = {
      {std::nullopt, false, std::nullopt, false}, {std::nullopt, true, std::nullopt, true},
      {0, true, std::nullopt, false},             {1, false, std::nullopt, true},
      {0, false, true, true},                     {std::nullopt, false, true, true},
  };
  for (const MotionCase& c : cases) {
    w.Restart();
    testing_support::ResetProcess();
    quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppOptIn, 0);
    if (c.stored)
      w.prefs().SetInt("Settings.ReducedMotion", *c.stored);
    else
      w.prefs().DeleteKey("Settings.ReducedMotion");
    DIP::Motion::reducedByDefault = c.byDefault;
    DIP::Motion::reducedForRun = c.forRun;
    OpenMenu();
    const std::string label = (c.stored ? std::to_string(*c.stored) : "absent") + " default " +
                              std::to_string(c.byDefault) + " flag " + (c.forRun ? "on" : "none");
    EXPECT_EQ(w->reducedMotion(), c.reduced) << label;
    EXPECT_EQ(UiComponent<platform::Text>("Settings Panel/Card/Reduced Motion/Caption").text,
              c.reduced ? "REDUCED MOTION ON" : "REDUCED MOTION OFF")
        << label;
    // Neither the default nor the flag is stored.
    EXPECT_EQ(w.prefs().HasKey("Settings.ReducedMotion"), c.stored.has_value()) << label;
  }
}

TEST_F(ReducedMotion, TheSwitchStoresThePlayersChoiceOverTheFlag) {
  DIP::Motion::reducedForRun = true;
  OpenMenu();
  Ui("Country Selector").SetActive(false);  // a first start shows it over everything
  TapOn("Main Menu/Settings");
  TapOn("Settings Panel/Card/Reduced Motion");
  EXPECT_FALSE(w->reducedMotion());
  EXPECT_EQ(w.prefs().GetInt("Settings.ReducedMotion", -1), 0);
  TapOn("Settings Panel/Card/Reduced Motion");
  EXPECT_TRUE(w->reducedMotion());
  EXPECT_EQ(w.prefs().GetInt("Settings.ReducedMotion", -1), 1);
  // A round started on its own, as after a restart, puts the stored choice in force before its first frame.
  w.Restart();
  testing_support::ResetProcess();
  ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
  EXPECT_TRUE(w->reducedMotion());
}

// Calmer motion changes what is seen, never what happens: the same round plays out the same (the dash
// blends cameras; the wind-up punches its answer texts and throws confetti).
TEST(ReducedMotionRound, PlaysTheSameRound) {
  auto play = [](const char* scene, bool reduced) {
    testing_support::ResetProcess();
    DIP::Motion::reducedForRun = reduced;
    testing_support::TestWorld w{scenes::RegisterAll};
    quizdown::SimRunner runner(w.world(), {0.6, false});
    const quizdown::RoundResult round = runner.PlayRound(scene);
    EXPECT_EQ(w->reducedMotion(), reduced);
    return std::make_tuple(round.frames, round.place, round.qualified, runner.bot().tally().right, w->random().Range(0, 1 << 30));
  };
  for (const char* scene : {scenes::kDash3QScene, scenes::kWindUp8Scene}) EXPECT_EQ(play(scene, false), play(scene, true)) << scene;
  testing_support::ResetProcess();
}

}  // namespace
