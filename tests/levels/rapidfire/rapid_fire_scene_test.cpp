/*
 * Plays the rapid-fire final in its studio and sky scenes as a whole, and checks how it looks on
 * different screens. In the match tests a SimRunner lets a bot play a round, while a hook called
 * on frames samples the live round for comparison with the result. The hook has to be set before
 * PlayRound and has to cope with frames in which no round exists yet. The screen tests set the
 * size, load the scene, wait for it to settle and then measure contestants or buttons. Singletons
 * and the question pool are static, so process state is reset around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/rapidfire/rapid_fire_ai_controller.h"
#include "levels/rapidfire/rapid_fire_behavior.h"
#include "levels/rapidfire/rapid_fire_player_controller.h"
#include "levels/rapidfire/rapid_fire_question_board.h"
#include "match/game_manager.h"
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/particles/particle_effect.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "presentation/player_crown.h"
#include "questions/question_manager.h"
#include "scenes/rapid_fire_scenes.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "support/process_reset.h"
#include "support/test_world.h"

namespace {

using platform::LogLevel;
using quizdown::RapidFireBehavior;

using testing_support::ResetProcess;

// Counts answers, right and wrong alike, by the effect each one plays. The level score would not
// do, since a wrong answer takes a point away.
int Answers(const quizdown::RapidFireContestant& c) { return c.psHappy->timesPlayed() + c.psAngry->timesPlayed(); }

// The parameter is the name of the scene to play, so every test here runs once in each scene.
class RapidFireScene : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ResetProcess(); }
  void TearDown() override { ResetProcess(); }
  testing_support::TestWorld w{scenes::RegisterAll};
};

TEST_P(RapidFireScene, TheBotPlaysTheFinalThroughTheBoardAndWinsItCleanly) {
  const auto known = w->registry().Scenes();
  const auto entry = std::find_if(known.begin(), known.end(), [&](const auto& s) { return s.first == GetParam(); });
  ASSERT_NE(entry, known.end());
  EXPECT_EQ(entry->second, "RAPIDFIRE");

  // At 1.0 the bot gets every answer right, as the tally below confirms; the test of a beaten
  // player passes 0.0 and ends on no points.
  quizdown::SimRunner runner(w.world(), {1.0, false});
  int outOfBounds = 0;
  runner.onFrame = [&] {
    RapidFireBehavior* round = RapidFireBehavior::Instance.Get();
    // Bounds hold only while the clock runs: once the result is in, the losers sink far below the
    // ground on purpose.
    if (!round || !round->isTicking) return;
    auto inBounds = [](const quizdown::RapidFireContestant& c) {
      const platform::Vec3 p = c.transform().position();
      return std::abs(p.x) < 6 && std::abs(p.z) < 1 && p.y >= 0;
    };
    // A contestant out of place adds one for every frame it stays there; the total is checked once
    // after the round.
    outOfBounds += inBounds(*round->player) ? 0 : 1;
    for (const auto& ai : round->ais) outOfBounds += inBounds(*ai) ? 0 : 1;
  };
  const quizdown::RoundResult result = runner.PlayRound(GetParam());
  ASSERT_TRUE(result.decided);
  EXPECT_TRUE(result.qualified);
  EXPECT_EQ(result.place, 1);
  // Intro, tutorial, the 0.42 s start, 30 s of answers, 2.6 s to the result, the 4 s celebration.
  EXPECT_GE(result.gameSeconds, 38.0);
  // The fixed parts come to 0.42 + 30 + 2.6 + 4 = 37.02 s, so this range leaves roughly 1 to 13 s
  // for the intro and the tutorial.
  EXPECT_LE(result.gameSeconds, 50.0);
  EXPECT_EQ(outOfBounds, 0);
  // A single warning or error anywhere in the match fails the test and prints its message.
  for (const auto& line : w.log().lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.message;

  RapidFireBehavior& round = *RapidFireBehavior::Instance;
  ASSERT_EQ(round.ais.size(), 3u);
  EXPECT_TRUE(round.player->smr->isPlayer);
  for (const auto& ai : round.ais) {
    EXPECT_FALSE(ai->smr->isPlayer);
    EXPECT_NE(ai->smr->bodyColor, round.player->smr->bodyColor);
    // Every AI kept answering to the end.
    EXPECT_GE(Answers(*ai), 3) << ai->playerName;
  }
  // By taps at a human pace: every question it saw until time-up, all right.
  const quizdown::BotTally& tally = runner.bot().tally();
  // Over 30 s this means an answer about every 2.3 to 4.3 s, of which 1.6 s is the wait for the
  // next question.
  EXPECT_GE(tally.answered, 7);
  EXPECT_LE(tally.answered, 13);
  EXPECT_EQ(tally.right, tally.answered);
  // With no wrong answer no point is ever lost, so the score equals the number of right ones.
  EXPECT_EQ(round.player->levelScore, tally.right);
  EXPECT_NEAR(round.player->crown->transform().localScale().x, 1.0f, 1e-3f);
  for (const auto& ai : round.ais) EXPECT_LT(ai->transform().position().y, -70) << "sunk out of sight";
  for (const auto& cannon : round.confettiCannons) EXPECT_GE(cannon->timesPlayed(), 1);
}

TEST_P(RapidFireScene, ABeatenPlayerSinksAndOnlyTheHighestAiIsCrowned) {
  quizdown::SimRunner runner(w.world(), {0.0, false});
  float highestAtEnd = 0;
  int highest = -1;
  runner.onFrame = [&] {
    RapidFireBehavior* round = RapidFireBehavior::Instance.Get();
    // The time bar is hidden when the round hands over its result, so the last frame that gets
    // past this line shows the heights just before the winner is settled and the others sink.
    if (!round || !round->timeBar || !round->timeBar->activeSelf()) return;
    // Started over in each frame, so only the last sampled frame counts.
    highest = -1;
    for (size_t i = 0; i < round->ais.size(); ++i) {
      const float y = round->ais[i]->transform().position().y;
      // The first AI is always taken, which replaces the height left over from the frame before.
      // After that only a strictly greater height wins, so on a tie the lower index stays.
      if (highest < 0 || y > highestAtEnd) {
        highest = static_cast<int>(i);
        highestAtEnd = y;
      }
    }
  };
  const quizdown::RoundResult result = runner.PlayRound(GetParam());
  ASSERT_TRUE(result.decided);
  ASSERT_FALSE(result.qualified);
  EXPECT_GE(result.place, 2);
  runner.bot().gameObject().SetActive(false);  // stays on the lose screen
  // Time for the sinking and the growing of the crown to finish.
  w.StepSeconds(3);
  RapidFireBehavior& round = *RapidFireBehavior::Instance;
  EXPECT_EQ(round.player->levelScore, 0);
  EXPECT_LT(round.player->transform().position().y, -70);
  ASSERT_GE(highest, 0);
  // Crown and sinking exclude each other: the highest AI has a full-size crown and stays up, while
  // the others have a crown of scale 0 and go below -70.
  for (size_t i = 0; i < round.ais.size(); ++i) {
    const bool winner = static_cast<int>(i) == highest;
    EXPECT_NEAR(round.ais[i]->crown->transform().localScale().x, winner ? 1.0f : 0.0f, 1e-3f) << i;
    EXPECT_EQ(round.ais[i]->transform().position().y < -70, !winner) << i;
  }
  for (const auto& line : w.log().lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.message;
}

// Easy questions only: the AIs are right half the time, so a player guessing among four seldom outclimbs
// all three. They come out of the match's one pool, as every other round's do.
TEST_P(RapidFireScene, TheFinalAsksOnlyTheEasiestQuestionsOutOfTheMatchsPool) {
  quizdown::SimRunner runner(w.world(), {1.0, true});
  // Keyed by pointer, so a question seen in many frames, or by several contestants, counts once.
  std::set<const quizdown::Question*> asked;
  runner.onFrame = [&] {
    RapidFireBehavior* round = RapidFireBehavior::Instance.Get();
    // Unlike the bounds check, this does not wait for the clock to run: any question held while
    // the round exists is counted.
    if (!round) return;
    if (round->questionBoard->currentQuestion) asked.insert(round->questionBoard->currentQuestion.get());
    for (const auto& ai : round->ais)
      if (ai->currentQuestion) asked.insert(ai->currentQuestion.get());
  };
  const quizdown::RoundResult result = runner.PlayRound(GetParam());
  ASSERT_TRUE(result.decided);
  const quizdown::QuestionManager& bank = *quizdown::QuestionManager::Instance;
  // Both harder lists must be in use, or the pool would lack them and leaving them untouched would
  // prove nothing.
  ASSERT_TRUE(bank.useDiff2 && bank.useDiff3);
  int easyLeft = 0, harderLeft = 0;
  // A question that is drawn leaves this pool, so what remains shows what the match has used.
  for (const auto& q : quizdown::QuestionManager::availableQuestions_mc) (q->difficulty == 1 ? easyLeft : harderLeft)++;
  const size_t easyAuthored = bank.questions_mc_diff1.size();
  // Nothing harder is missing: the final drew none of these.
  EXPECT_EQ(static_cast<size_t>(harderLeft), bank.questions_mc_diff2.size() + bank.questions_mc_diff3.size());
  // Every easy question is either still in the pool or was seen by the hook. With 100 authored and
  // 24 asked, 76 must be left; a draw that nobody was shown would break the sum.
  EXPECT_EQ(static_cast<size_t>(easyLeft) + asked.size(), easyAuthored);
  // The board's questions and three AIs' for 30 s.
  EXPECT_GE(asked.size(), 20u);
  for (const quizdown::Question* q : asked) EXPECT_EQ(q->difficulty, 1) << q->question;
  for (const auto& line : w.log().lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.message;
}

// On a phone taller than the framed shape the cameras draw back: the whole row, names too, still fits
// across.
TEST_P(RapidFireScene, EveryContestantAndItsNameFitAcrossTallScreens) {
  for (const platform::Vec2 screen : {platform::Vec2{540, 960}, platform::Vec2{540, 1170}, platform::Vec2{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(screen.y));
    // Each pass builds its own world, so the statics left by the one before have to go first.
    ResetProcess();
    testing_support::TestWorld tall{scenes::RegisterAll};
    // Set before loading, so the scene starts out with this shape.
    tall->SetScreenSize(screen);
    ASSERT_TRUE(tall.LoadScene(GetParam()));
    // Past the intro, with play's camera settled on the row.
    tall.StepSeconds(9);
    RapidFireBehavior& round = *RapidFireBehavior::Instance;
    const platform::Camera& camera = *platform::Camera::Main(tall.world());
    std::vector<const quizdown::RapidFireContestant*> all{round.player.Get()};
    for (const auto& ai : round.ais) all.push_back(ai.Get());
    for (const quizdown::RapidFireContestant* c : all) {
      // The name's ends: half a long name's width either side of the display.
      const platform::Vec3 name = c->nameAndFlag->position();
      for (const float side : {-0.9f, 0.9f}) {
        // Projects each end of the name to screen pixels. Only x is checked, as the question is
        // whether the row fits across.
        const platform::Vec2 at = camera.WorldToScreenPoint(name + platform::Vec3(side, 0, 0));
        EXPECT_GT(at.x, 0) << c->gameObject().name();
        EXPECT_LT(at.x, screen.x) << c->gameObject().name();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RapidFireScene,
                         ::testing::Values(scenes::kRapidFireStudioScene, scenes::kRapidFireSkyScene));

// The final's board on every phone shape, portrait or turned: each answer is a finger's size (44 CSS
// pixels, one a window pixel here) and on screen, and the board stays clear of the clock above it.
struct BoardShape {
  const char* scene;
  // Width, then height, in window pixels.
  platform::Vec2 screen;
};

class RapidFireBoardShape : public ::testing::TestWithParam<BoardShape> {
 protected:
  void SetUp() override { ResetProcess(); }
  void TearDown() override { ResetProcess(); }
  testing_support::TestWorld w{scenes::RegisterAll};
};

TEST_P(RapidFireBoardShape, AnswersAreBigEnoughToTapAndTheBoardIsClearOfTheClock) {
  w->SetScreenSize(GetParam().screen);
  ASSERT_TRUE(w.LoadScene(GetParam().scene));
  w.Step();
  RapidFireBehavior* round = RapidFireBehavior::Instance.Get();
  ASSERT_TRUE(round && round->questionBoard && round->timeBar);
  auto* shown = round->questionBoard->gameObject().GetComponent<platform::VisibilityGroup>();
  // Full opacity means the board is up for its first question. The intro and the tutorial come
  // before it, hence the generous limit of frames.
  ASSERT_TRUE(w.StepUntil([&] { return shown->alpha >= 1; }, 60 * 30));
  w.StepSeconds(1.0);  // risen into place
  // Turns canvas units into window pixels: at a scale of 0.5 a button would have to be 88 units
  // high to reach 44 pixels.
  const float scale = platform::CanvasScale(w.world());
  const platform::Rect canvas{platform::Vec2(0), platform::CanvasSize(w.world())};
  const platform::Rect clock = round->timeBar->GetComponent<platform::UiRect>()->CanvasRect();
  const platform::Rect board = round->questionBoard->gameObject().GetComponent<platform::UiRect>()->CanvasRect();
  // Canvas y grows upwards, so the top edge of the board must lie below the bottom edge of the
  // clock.
  EXPECT_LT(board.max.y, clock.min.y);
  // Without this an empty list would skip the loop and pass unchecked.
  ASSERT_EQ(round->questionBoard->answerButtons.size(), 4u);
  for (const auto& button : round->questionBoard->answerButtons) {
    const platform::Rect r = button->gameObject().GetComponent<platform::UiRect>()->CanvasRect();
    EXPECT_GE(r.height() * scale, 44) << button->gameObject().name();
    EXPECT_GE(r.width() * scale, 44) << button->gameObject().name();
    // The rectangles are axis-aligned, so two opposite corners inside the canvas mean the whole
    // button is inside.
    EXPECT_TRUE(canvas.Contains(r.min) && canvas.Contains(r.max)) << button->gameObject().name();
  }
}

// The portrait screen 390 wide is the tightest across and the turned ones 390 high the tightest
// upright; the latter is tried in both scenes.
INSTANTIATE_TEST_SUITE_P(Shapes, RapidFireBoardShape,
                         ::testing::Values(BoardShape{scenes::kRapidFireSkyScene, {540, 960}},
                                           BoardShape{scenes::kRapidFireStudioScene, {390, 844}},
                                           BoardShape{scenes::kRapidFireSkyScene, {960, 540}},
                                           BoardShape{scenes::kRapidFireSkyScene, {844, 390}},
                                           BoardShape{scenes::kRapidFireStudioScene, {844, 390}}));

}  // namespace
