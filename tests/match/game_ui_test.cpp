/*
 * Runs scripted level scenes in a simulated world, a frame at a time, and reads back what the
 * round interface shows: round caption, place, progress bar, players left, end panels and intro
 * caption. A test sets the script and the match state first, then loads the scene, then moves
 * runners or reports the end of the round by hand. The match state is static and carries over from
 * one loaded scene to the next, so several tests load many rounds in a loop and set the round
 * index themselves. Expected times are given in game or real seconds on purpose, as the clock can
 * run slower than real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/intro_level_type_text.h"
#include "match_scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "support/test_world.h"

using platform::Color;
using platform::Vec2;
using platform::Vec3;
using quizdown::GameUi;
using quizdown::LevelManager;
using testing_support::TestWorld;
using namespace match_test;

namespace {

class RoundDisplay : public ::testing::Test {
 protected:
  void SetUp() override { ResetMatchState(); }

  // The returned kind belongs to the scene just loaded, so callers take it afresh after each load.
  // The menu is opened first only when no sequencer exists yet, since that scene brings it;
  // withSequencer = false leaves a level to run without one.
  ScriptedKind& Load(LevelScript script, bool withSequencer = true) {
    if (withSequencer && !LevelManager::Instance) {
      EXPECT_TRUE(w.LoadScene("Menu"));
      w.Step();
    }
    // Overrides whatever the caller's script holds, so that the round stays open until the test
    // calls ReportEnd itself. The script has to be in place before the scene loads.
    script.endAfter = -1;
    DefaultScript() = script;
    EXPECT_TRUE(w.LoadScene("Level"));
    w.Step();
    return Kind(w.world());
  }
  // The first call recorded by the scripted kind marks the start of play. The limit of 400 frames
  // is about 6.7 seconds at 60 frames a second, enough for the intro to pass.
  ScriptedKind& LoadAndStart(const LevelScript& script) {
    ScriptedKind& kind = Load(script);
    EXPECT_TRUE(w.StepUntil([&kind] { return !kind.calls.empty(); }, 400));
    return kind;
  }
  // Screen pixels of the middle of an interface element as drawn.
  Vec2 ScreenPointOf(const platform::GameObject& go) {
    // Corners 0 and 2 are opposite, so their mean is the centre. It is then turned from canvas
    // units into the screen pixels that Tap works with.
    const auto corners = go.GetComponent<platform::UiRect>()->CanvasCorners();
    return platform::CanvasToScreen(w.world(), (corners[0] + corners[2]) * 0.5f);
  }

  TestWorld w{[](platform::World& world) { RegisterMatchScenes(world, {"Level"}); }};
};

TEST_F(RoundDisplay, RoundCaptionNumbersRoundsFromOneAndNamesTheFinal) {
  // With five rounds, index 4 is the last and reads FINAL ROUND. The caption goes by the index
  // against roundsPerMatch; IsFinalRound is not set here.
  Sequencer().roundsPerMatch = 5;
  const std::vector<std::string> expected = {"ROUND 1", "ROUND 2", "ROUND 3", "ROUND 4", "FINAL ROUND"};
  for (int round = 0; round < 5; ++round) {
    LevelManager::CurrentRoundIndex = round;
    Load({});
    EXPECT_EQ(Ui().tRoundIndex->text, expected[static_cast<size_t>(round)]);
  }
  Ui().HideRoundText();
  EXPECT_FALSE(Ui().tRoundIndex->gameObject().activeSelf());

  // The restart drops the sequencer and the menu is not opened again, so there is no match to
  // number the round from and the caption stays empty.
  w.Restart();
  Load({}, false);
  EXPECT_EQ(Ui().tRoundIndex->text, "");
}

TEST(PlaceText, SuffixesAreStNdRdForOneTwoThreeOnlyAndThOtherwise) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"},  {11, "11th"},
      {12, "12th"}, {13, "13th"}, {21, "21th"}, {22, "22th"}, {23, "23th"}, {101, "101th"}};
  for (const auto& [place, text] : cases) EXPECT_EQ(GameUi::PlaceText(place), text);
  // 1,031 is the highest number a match can start with, as the sequencer draws from 826 up to but
  // not including 1032.
  EXPECT_EQ(GameUi::PlayersLeftText(1031), "1,031 players left");
}

TEST_F(RoundDisplay, PlaceIsCheckedEveryThreeTenthsOfGameTimeUntilTheResult) {
  LevelScript script;
  script.ais = {{0, 0, 5}, {0, 0, 6}};
  ScriptedKind& kind = LoadAndStart(script);
  GameUi& ui = Ui();
  // At half speed game time and real time differ, so a check that ran on real time would come too
  // early and fail the lower bound below.
  w->SetTimeScale(0.5f);
  platform::Transform& ai = *kind.aiBodies[0];

  // Each change is seen at the first check after it; checks lie 0.3 game seconds (0.6 real) apart.
  auto stepsUntilText = [&](const std::string& text) {
    int frames = 0;
    while (ui.tCurrentPlace->text != text && frames < 200) {
      w.Step();
      ++frames;
    }
    return frames;
  };
  ai.SetPosition({0, 0, 11});
  // This wait also lines the test up with the checks: it ends on the frame of one, so the next
  // change is timed over a full interval.
  stepsUntilText("2nd");
  EXPECT_EQ(ui.playerPlace, 2);
  ai.SetPosition({0, 0, 5});
  const double from = w->time().time;
  stepsUntilText("1st");
  EXPECT_GE(w->time().time - from, 0.3 - 1e-6);
  // The upper bound allows one frame of lateness, which at half speed is 0.5 / 60 game seconds.
  EXPECT_LE(w->time().time - from, 0.3 + 0.5 / 60 + 1e-6);
  kind.aiBodies[1]->SetPosition({0, 0, 12});
  ai.SetPosition({0, 0, 13});
  stepsUntilText("3rd");
  // The index counts from zero, so third place gives 2.
  EXPECT_EQ(ui.GetPlayerPlaceIndex(), 2);

  // Decided: the place holds whatever the runners do next.
  w->SetTimeScale(1);
  kind.aiBodies[1]->SetPosition({0, 0, 5});
  ai.SetPosition({0, 0, 5});
  kind.ReportEnd();
  // Both runners are now behind the player, which would read 1st if checking went on; the wait is
  // long enough for several checks.
  w.StepSeconds(1.5);
  EXPECT_EQ(ui.tCurrentPlace->text, "3rd");
  EXPECT_EQ(ui.playerPlace, 3);
}

TEST_F(RoundDisplay, PlaceChangesFlashGreenWhenBetterAndRedWhenWorse) {
  LevelScript script;
  script.ais = {{0, 0, 11}};
  ScriptedKind& kind = LoadAndStart(script);
  platform::Text& place = *Ui().tCurrentPlace;
  ASSERT_EQ(place.text, "2nd");
  w.StepSeconds(1.2);  // the change seen during the intro has played out
  EXPECT_EQ(place.color, Color{});
  EXPECT_EQ(place.transform().localScale(), Vec3(1));

  for (const auto& [z, expected, tint] : std::vector<std::tuple<float, const char*, Color>>{
           {5.0f, "1st", Color{0, 1, 0, 1}}, {11.0f, "2nd", Color{1, 0, 0, 1}}}) {
    kind.aiBodies[0]->SetPosition({0, 0, z});
    // Stops on the very frame the text changes, so the waits that follow are measured from the
    // start of the flash.
    ASSERT_TRUE(w.StepUntil([&] { return place.text == expected; }, 60));
    w.StepSeconds(0.25);  // halfway up: half tinted, 1.1 large
    // Halfway, each channel is the mean of 1 and the tint's. For green that is red 0.5, green 1
    // and blue 0.5.
    EXPECT_NEAR(place.color.r, (1 + tint.r) / 2, 0.05) << expected;
    EXPECT_NEAR(place.color.g, (1 + tint.g) / 2, 0.05) << expected;
    EXPECT_NEAR(place.color.b, 0.5, 0.05) << expected;
    EXPECT_NEAR(place.transform().localScale().x, 1.1f, 0.01f);
    w.StepSeconds(0.25);  // the peak
    EXPECT_NEAR(place.transform().localScale().x, 1.2f, 0.01f);
    // 1.05 seconds after the change the flash must be over, with colour and size back at exactly
    // their resting values.
    w.StepSeconds(0.55);  // and back
    EXPECT_EQ(place.color, Color{});
    EXPECT_EQ(place.transform().localScale(), Vec3(1));
  }
}

TEST_F(RoundDisplay, PlayersLeftCountsDownToTheNextRoundOverRealTime) {
  struct Case {
    int round;
    int draw;
    int end;
  };
  for (const Case& c : {Case{0, 190, 810}, Case{2, 0, 4}}) {  // round 3 of 4 is followed by the final
    LevelManager::CurrentRoundIndex = c.round;
    ScriptedKind& kind = LoadAndStart({});
    LevelManager::PlayersLeft = 1000;
    // A draw of 0 means none is queued: before the final the count goes straight to 4. In round 1
    // the queued 190 is the knock-out, 1000 - 190 = 810.
    if (c.draw) w.random().QueueInt(c.draw);
    kind.ReportEnd();  // a victory: time runs at 0.6 from here
    GameUi& ui = Ui();
    ASSERT_TRUE(w.StepUntil([&ui] { return ui.endGamePanel->activeSelf(); }));
    EXPECT_EQ(ui.tPlayersLeft->text, "1,000 players left");
    EXPECT_TRUE(ui.qualifiedText->activeSelf());
    EXPECT_FALSE(ui.congratsText->activeSelf());
    EXPECT_EQ(LevelManager::PlayersLeft, c.end);  // drawn as the count starts

    const double start = w->time().unscaledTime;
    int previous = 1000;
    while (ui.tPlayersLeft->text != GameUi::PlayersLeftText(c.end)) {
      w.Step();
      // Takes the number in front of the first space; the loop below skips the comma, so "1,000"
      // reads as 1000.
      const std::string digits = ui.tPlayersLeft->text.substr(0, ui.tPlayersLeft->text.find(' '));
      int shown = 0;
      for (char ch : digits)
        if (ch != ',') shown = shown * 10 + (ch - '0');
      EXPECT_LE(shown, previous);
      EXPECT_GE(shown, c.end);
      const double t = w->time().unscaledTime - start;
      // The count is linear over 1.96 real seconds: from 1000 to 810 it should show about 905
      // after 0.98 seconds. The tolerance of 1 covers rounding to whole players.
      if (t < 1.96) EXPECT_NEAR(shown, 1000 + (c.end - 1000) * t / 1.96, 1.0);
      previous = shown;
      ASSERT_LT(t, 3.0);
    }
    EXPECT_NEAR(w->time().unscaledTime - start, 1.96, 1.0 / 60 + 1e-6);
  }
}

// Beaten, in a round or the final, the player sees the lose content alone: no end panel comes up beneath
// it and no count is drawn for a round it will not play. A won final shows the congratulation.
TEST_F(RoundDisplay, ADefeatShowsTheLoseContentAloneAndAWonFinalShowsTheCongratulation) {
  LevelScript beaten;
  beaten.ais = {{0, 0, 11}, {0, 0, 12}, {0, 0, 13}};
  ScriptedKind& loser = LoadAndStart(beaten);
  LevelManager::PlayersLeft = 500;
  loser.ReportEnd();
  w.StepSeconds(6.1);
  EXPECT_EQ(Ui().cgLose->alpha, 1);
  EXPECT_FALSE(Ui().endGamePanel->activeSelf());
  EXPECT_EQ(LevelManager::PlayersLeft, 500);

  // The scenes are loaded without StartMatch, so the final has to be set up by hand: the flag and
  // the last index of four rounds. Both stay set for the won final below.
  LevelManager::IsFinalRound = true;
  LevelManager::CurrentRoundIndex = 3;
  LevelScript final;
  final.type = LevelType::RAPIDFIRE;
  final.player = {0, 1, 0};
  // The outcome here turns on height: a single runner at 2 beats the player at 1, while one at 0.5
  // does not. The ordinary round above was lost with three runners ahead.
  final.ais = {{0, 2, 0}};
  ScriptedKind& lostFinal = LoadAndStart(final);
  lostFinal.ReportEnd();
  w.StepSeconds(6.1);
  EXPECT_EQ(Ui().cgLose->alpha, 1);
  EXPECT_FALSE(Ui().endGamePanel->activeSelf());

  final.ais = {{0, 0.5f, 0}};
  ScriptedKind& wonFinal = LoadAndStart(final);
  LevelManager::PlayersLeft = 4;
  wonFinal.ReportEnd();
  w.StepSeconds(6.1);  // the celebration, then the panel
  ASSERT_TRUE(Ui().endGamePanel->activeSelf());
  EXPECT_TRUE(Ui().congratsText->activeSelf());
  EXPECT_FALSE(Ui().qualifiedText->activeSelf());
  EXPECT_EQ(Ui().tPlayersLeft->text, "");
  // No knock-out is drawn after a won final, so the four players stand.
  EXPECT_EQ(LevelManager::PlayersLeft, 4);
}

TEST_F(RoundDisplay, OnlyTheRacesShowAPlaceAndAProgressBar) {
  struct Case {
    LevelType type;
    int questions;
    float playerZ;
    float progress;  // -1: no bar
  };
  // The dash finish of 3 questions stands at 50.15 in these scenes (see the course layouts); gap jump
  // measures 3 x 37.5 - 10 = 102.5.
  const float dashFinish = 10.5f + 12.6f + 14.075f + 6.725f;
  // The two-question gap jump is 2 x 37.5 - 10 = 65 long, so a player at 200 is past its end and
  // the bar is held at 1. At 41 of 102.5 it shows 0.4.
  for (const Case& c : {Case{LevelType::DASH, 3, 30, 30 / (dashFinish + 22)},
                        Case{LevelType::GAPJUMP, 3, 41, 41 / 102.5f}, Case{LevelType::GAPJUMP, 2, 200, 1},
                        Case{LevelType::TRAPDOOR, 3, 30, -1}, Case{LevelType::WINDUP, 3, 30, -1},
                        Case{LevelType::RAPIDFIRE, 3, 30, -1}}) {
    LevelScript script;
    script.type = c.type;
    script.questions = c.questions;
    script.player = {0, 0, c.playerZ};
    // Both runners are ahead of the player in each case, which makes third place in a race; the
    // other kinds must still report first.
    script.ais = {{0, 0, 500}, {0, 0, 400}};
    LoadAndStart(script);
    w.StepSeconds(0.5);
    GameUi& ui = Ui();
    const bool race = c.progress >= 0;
    EXPECT_EQ(ui.fillSlider->gameObject().activeInHierarchy(), race);
    // A place is only made for races: elsewhere its backing would stand empty.
    EXPECT_EQ(ui.tCurrentPlace && ui.tCurrentPlace->gameObject().activeInHierarchy(), race);
    EXPECT_EQ(ui.playerPlace, race ? 3 : 1);
    if (race) EXPECT_NEAR(ui.fillSlider->value(), c.progress, 1e-5);
    else EXPECT_EQ(ui.fillSlider->value(), 0);
    EXPECT_EQ(ui.GetPlayerPlaceIndex(), race ? 2 : 0);
  }
}

TEST_F(RoundDisplay, TheNextButtonTakesTapsOnceItHasPoppedInAndALossOffersOnlyTheWayBack) {
  Sequencer().nonFinal = {"Level"};
  Sequencer().final = {"Level"};
  // Two matches played puts the sequencer past the fixed first matches, so it draws from the pools
  // set above. It is stored before the menu opens, as the counter is read then.
  w.prefs().SetInt("LevelManager.MatchesPlayed", 2);
  ASSERT_TRUE(w.LoadScene("Menu"));
  w.Step();
  // Assigned directly rather than through Load, which keeps the script's own ending, so the round
  // finishes without ReportEnd.
  DefaultScript() = LevelScript{};
  LevelManager::Instance->StartMatch();
  w.Step();
  ASSERT_EQ(w->sceneName(), "Level");
  ASSERT_TRUE(w.StepUntil([] { return GameUi::Instance && GameUi::Instance->endGamePanel->activeSelf(); }, 1000));
  // The same point is tapped before and after the button pops in, and again on the lose screen, so
  // only the state of the interface decides what a tap does.
  const Vec2 next = ScreenPointOf(Ui().endPanel->bNext->gameObject());
  w.Tap(next);  // still collapsed: the tap goes nowhere
  EXPECT_EQ(LevelManager::CurrentRoundIndex, 0);
  ASSERT_TRUE(w.StepUntil([] { return PoppedNextButton() != nullptr; }, 1000));
  w.Tap(next);
  EXPECT_EQ(LevelManager::CurrentRoundIndex, 1);
  EXPECT_EQ(w->sceneName(), "Level");

  // Beaten: the lose content is the one panel, so only its own menu button leads anywhere.
  DefaultScript().ais = {{0, 0, 11}, {0, 0, 12}, {0, 0, 13}};
  // Finishes the current round through the sequencer, moving the index from 1 to 2, so that the
  // next scene loads with the beaten script.
  LevelManager::Instance->OnFinishedRound(true);
  w.Step();
  ASSERT_TRUE(w.StepUntil([] { return GameUi::Instance && GameUi::Instance->cgLose->alpha == 1; }, 1000));
  w.StepSeconds(6);
  EXPECT_FALSE(Ui().endGamePanel->activeSelf());
  w.Tap(next);
  EXPECT_EQ(LevelManager::CurrentRoundIndex, 2);
  EXPECT_TRUE(LevelManager::IsPlayingMatch);
  w.Tap(ScreenPointOf(*w->FindObject("Lose Menu Button")));
  EXPECT_FALSE(LevelManager::IsPlayingMatch);
  EXPECT_EQ(w->sceneName(), "Menu");
}

TEST_F(RoundDisplay, IntroCaptionNamesTheKindAndBadgesTheFinal) {
  const std::vector<std::pair<LevelType, std::string>> cases = {
      {LevelType::DASH, "<slide>DASH</slide>"},       {LevelType::TRAPDOOR, "<pend>TRAP DOOR</pend>"},
      {LevelType::GAPJUMP, "<bounce>GAP JUMP</bounce>"}, {LevelType::WINDUP, "<swing>WIND-UP</swing>"},
      {LevelType::RAPIDFIRE, "<wave>RAPID FIRE</wave>"}};
  for (const auto& [type, caption] : cases) {
    LevelScript script;
    script.type = type;
    Load(script);
    auto* intro = w->FindObjectOfType<quizdown::IntroLevelTypeText>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->text->text, caption);
    // The badge follows the kind alone: the round index is not moved to the last round here.
    EXPECT_EQ(intro->finalRound->activeSelf(), type == LevelType::RAPIDFIRE);
  }
  // The caption is the intro camera's: it goes with it.
  auto* intro = w->FindObjectOfType<quizdown::IntroLevelTypeText>();
  w.StepSeconds(4.1);
  EXPECT_FALSE(intro->gameObject().activeInHierarchy());
}

}  // namespace
