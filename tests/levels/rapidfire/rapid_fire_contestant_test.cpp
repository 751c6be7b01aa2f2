/*
 * Drives one rapid-fire contestant at a time, a player or an AI, in a bare world that knows only
 * the rapid-fire templates. A test spawns the contestant, feeds it answers or starts its round,
 * steps simulated time and then reads score, size, height, effects and animator state. Where a
 * result hangs on chance, the random values are queued beforehand in the order the contestant
 * draws them. An AI also needs a question bank, which has to be set up before its round starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levels/rapidfire/rapid_fire_ai_controller.h"
#include "levels/rapidfire/rapid_fire_player_controller.h"
#include "match/opponent_play.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/player_crown.h"
#include "questions/question_manager.h"
#include "scenes/rapid_fire_templates.h"
#include "support/test_world.h"

namespace {

using platform::LogLevel;
using quizdown::RapidFireAiController;
using quizdown::RapidFirePlayerController;

// The height one point is worth; expected heights are whole multiples of this, plus the random
// extra of the last rise.
constexpr float kPlayerStep = RapidFirePlayerController::moveUpAmountValue;

class RapidFireContestants : public ::testing::Test {
 protected:
  void SetUp() override {
    // These are statics and outlive each test's world, so they are emptied to let every contestant
    // spawn without a chosen country.
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }
  RapidFirePlayerController& Player() {
    auto& p = *w->Spawn(scenes::rapidfire::kPlayerContestant)->GetComponent<RapidFirePlayerController>();
    // One frame passes before the contestant is handed out, so a test starts on one that has been
    // through a world step. The world owns it: the reference is good only as long as w, and a
    // second call spawns a second contestant.
    w.Step();
    return p;
  }
  RapidFireAiController& Ai() {
    auto& ai = *w->Spawn(scenes::rapidfire::kAiContestant)->GetComponent<RapidFireAiController>();
    w.Step();
    return ai;
  }
  // A bank whose multiple-choice pool holds `count` questions of `difficulty`, running from the next frame.
  void Bank(int difficulty, int count) {
    auto& bank = w->CreateObject("Question Manager").AddComponent<quizdown::QuestionManager>();
    for (int i = 0; i < count; ++i) {
      auto q = std::make_shared<quizdown::Question>();
      q->question = "Question " + std::to_string(i);
      q->answers = {"right", "w1", "w2", "w3"};
      q->difficulty = difficulty;
      // Every question goes into this one list whatever its difficulty, so that even difficulties
      // 0 and 4 can be drawn. The odds cases rely on the difficulty stored in the question, not on
      // the list it came from.
      bank.questions_mc_diff1.push_back(q);
    }
    w.Step();
  }
  // The turn about the vertical from one frame to the next, unwrapped.
  static float YawStep(float from, float to) {
    // Adding 540 keeps the fmod argument positive for angles of 0 to 360, and the result lies from
    // -180 up to 180. From 350 to 10: -340 + 540 = 200, less 180 gives 20. From 10 to 350: 880
    // leaves 160, giving -20. A turn of 180 or more in one frame would be misread.
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
  }

  testing_support::TestWorld w{scenes::rapidfire::RegisterRapidFireTemplates};
};

struct ScoreCase {
  std::string answers;  // R right, W wrong, each given once the last move is over
  int score;
  float scale;
  float height;  // with every rise's extra at 1.0
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class RapidFireScore : public RapidFireContestants, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(RapidFireScore, ScoreIsHeightAndSize) {
  const ScoreCase& c = GetParam();
  RapidFirePlayerController& player = Player();
  for (char answer : c.answers) {
    if (answer == 'R') {
      // Queued ahead of the call so that it is there when the rise draws its extra height. A wrong
      // answer makes no rise, so the other branch queues nothing.
      w.random().QueueFloat(1.0f);
      player.OnCorrectAnswer();
      EXPECT_EQ(player.animator->currentState(), "Yes");
      EXPECT_TRUE(player.psHappy->IsPlaying());
    } else {
      player.OnWrongAnswer();
      EXPECT_EQ(player.animator->currentState(), "No");
      EXPECT_TRUE(player.psAngry->IsPlaying());
    }
    // Long enough for the move to end, so the next answer starts from a settled height.
    w.StepSeconds(3);
    // The effect lasts 1.6 s.
    EXPECT_FALSE(player.psHappy->IsPlaying());
    EXPECT_FALSE(player.psAngry->IsPlaying());
  }
  EXPECT_EQ(player.levelScore, c.score);
  EXPECT_NEAR(player.currentScaleAmount, c.scale, 1e-5f);
  EXPECT_NEAR(player.transform().localScale().x, c.scale, 1e-4f);
  EXPECT_NEAR(player.transform().position().y, c.height, 1e-4f);
}

// The score stops at zero: RWW goes 1, 0, 0. RR and RRRW both end on 2 points and scale 1.6, which
// is 0.3 a point above 1. They differ in height: RR ends on a rise and keeps its extra 1.0, while
// the fall in RRRW lands on exactly two steps.
INSTANTIATE_TEST_SUITE_P(Answers, RapidFireScore,
                         ::testing::Values(ScoreCase{"W", 0, 1.0f, 0}, ScoreCase{"RWW", 0, 1.0f, 0},
                                           ScoreCase{"RR", 2, 1.6f, 2 * kPlayerStep + 1.0f},
                                           ScoreCase{"RRRW", 2, 1.6f, 2 * kPlayerStep}));

TEST_F(RapidFireContestants, ARiseDrawsItsExtraHeightFromTheWholeRange) {
  RapidFirePlayerController& player = Player();
  float lowest = 100, highest = 0;
  for (int i = 0; i < 200; ++i) {
    player.OnCorrectAnswer();
    w.StepSeconds(2.8);
    // Taking off the whole steps leaves just the random part of the rise.
    const float extra = player.transform().position().y - static_cast<float>(player.levelScore) * kPlayerStep;
    lowest = std::min(lowest, extra);
    highest = std::max(highest, extra);
    // Back to zero points, so each of the 200 rises starts from the ground.
    player.OnWrongAnswer();
    w.StepSeconds(2.8);
  }
  // The first two checks bound every draw; the next two need the draws to spread towards both
  // ends, which a constant extra would fail.
  EXPECT_GE(lowest, RapidFirePlayerController::randMinY - 1e-3f);
  EXPECT_LE(highest, RapidFirePlayerController::randMaxY + 1e-3f);
  EXPECT_LT(lowest, 0.7f);
  EXPECT_GT(highest, 2.0f);
}

TEST_F(RapidFireContestants, RisesAndFallsDoNotSpinButTheLostSinkTurnsNineTimes) {
  RapidFirePlayerController& player = Player();
  // Turned away first: from a yaw of 0 the checks below would pass even if nothing straightened
  // the player.
  player.transform().SetEulerAngles({0, 90, 0});
  player.OnCorrectAnswer();
  // The turn's start value snaps the rotation straight, and a whole turn the short way is no turn.
  for (int frame = 0; frame < 180; ++frame) {
    // YawStep from 0 gives the signed distance from straight, so a yaw of 359.5 counts as -0.5 and
    // not as almost a full turn.
    EXPECT_NEAR(YawStep(0, player.transform().eulerAngles().y), 0, 1e-3f) << frame;
    w.Step();
  }
  player.OnWrongAnswer();
  for (int frame = 0; frame < 180; ++frame) {
    EXPECT_NEAR(YawStep(0, player.transform().eulerAngles().y), 0, 1e-3f) << frame;
    w.Step();
  }

  platform::GameObject& cameraObject = w->CreateObject("Play Camera");
  auto& vcam = cameraObject.AddComponent<platform::VirtualCamera>();
  vcam.follow = &player.transform();
  vcam.lookAt = &player.transform();
  vcam.followOffset = {0, 2, 15};
  player.vcam = &vcam;
  w.Step();
  const platform::Vec3 seenFrom = vcam.position();
  player.OnLoseMatch();
  EXPECT_FALSE(vcam.follow);
  float turned = 0;
  float yaw = player.transform().eulerAngles().y;
  const double start = w->time().time;
  while (w->time().time - start < RapidFirePlayerController::moveUpDurValue + 0.1) {
    w.Step();
    const float now = player.transform().eulerAngles().y;
    // Euler angles drop whole turns, so nine of them would read as none at the end. Adding up the
    // small step of each frame keeps the count: 9 times -360 is -3240.
    turned += YawStep(yaw, now);
    yaw = now;
    // Let go where it stood: the camera stays put.
    EXPECT_NEAR(glm::length(vcam.position() - seenFrom), 0, 1e-3f);
  }
  EXPECT_NEAR(turned, -3240, 0.5f);
  EXPECT_NEAR(player.transform().position().y, -80, 1e-3f);
}

TEST_F(RapidFireContestants, TheWinnerWearsTheCrownUnderItsRaisedName) {
  RapidFireAiController& ai = Ai();
  EXPECT_EQ(ai.crown->transform().localScale(), platform::Vec3(0));
  // Taken before the win, as the display is expected to move up 0.6 from here.
  const platform::Vec3 usual = ai.nameAndFlag->position();
  ai.OnWinMatch();
  w.StepSeconds(ai.crown->appearDur + 0.05);
  EXPECT_NEAR(glm::length(ai.crown->transform().localScale() - ai.crown->appearScale), 0, 1e-4f);
  EXPECT_NEAR(glm::length(ai.nameAndFlag->position() - (usual + platform::Vec3(0, 0.6f, 0))), 0, 1e-4f);
  // Without a name provider the AI goes by its object's name.
  EXPECT_EQ(ai.playerName, ai.gameObject().name());
  EXPECT_EQ(ai.tPlayerName->PlainText(), ai.playerName);
}

// One roll against the odds for a difficulty; the answer is right when the roll is below the
// threshold.
struct OddsCase {
  int difficulty;
  int roll;  // out of 0..99
  bool right;
};

class RapidFireAiOdds : public RapidFireContestants, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(RapidFireAiOdds, AnswersAfterItsThinkingTimeRightByTheDifficultysOdds) {
  const OddsCase& c = GetParam();
  Bank(c.difficulty, 5);
  RapidFireAiController& ai = Ai();
  w.random().QueueInt(0);       // the question drawn
  w.random().QueueFloat(5.0f);  // thinking time
  w.random().QueueInt(c.roll);
  // Only a right answer draws this; left in the queue after a wrong one, it could be taken by a
  // later draw.
  if (c.right) w.random().QueueFloat(1.0f);  // the rise's extra height
  ai.StartRound();
  EXPECT_TRUE(ai.canAnswer);
  EXPECT_EQ(ai.animator->currentState(), "Think");
  // Just short of the queued 5 s, then just past it: the answer must fall between the two steps.
  w.StepSeconds(4.95);
  EXPECT_FALSE(ai.psHappy->IsPlaying() || ai.psAngry->IsPlaying());
  w.StepSeconds(0.1);
  EXPECT_EQ(ai.psHappy->IsPlaying(), c.right);
  EXPECT_EQ(ai.psAngry->IsPlaying(), !c.right);
  EXPECT_EQ(ai.levelScore, c.right ? 1 : 0);
  // Straight on to the next question: its thinking takes over from the "Yes" or "No".
  EXPECT_EQ(ai.animator->currentState(), "Think");
  // Time for the rise to finish, yet less than the shortest thinking time, so the height is still
  // that of the first answer alone.
  w.StepSeconds(3);
  EXPECT_NEAR(ai.transform().position().y, c.right ? RapidFireAiController::moveUpAmountValue + 1.0f : 0.0f, 1e-4f);
}

// Each pair sits on either side of a threshold: difficulty 1 is right for rolls 0 to 49, 2 for 0
// to 27 and 3 for 0 to 11. Difficulties 0 and 4 have no chance, so even a roll of 0 is wrong.
INSTANTIATE_TEST_SUITE_P(Odds, RapidFireAiOdds,
                         ::testing::Values(OddsCase{1, 49, true}, OddsCase{1, 50, false}, OddsCase{2, 27, true},
                                           OddsCase{2, 28, false}, OddsCase{3, 11, true}, OddsCase{3, 12, false},
                                           OddsCase{4, 0, false}, OddsCase{0, 0, false}));

TEST_F(RapidFireContestants, AnAiAnswersEveryFiveToEightSecondsUntilItMayNoLonger) {
  // Far more questions than the 12 answers allowed below, so the bank does not run dry within the
  // minute.
  Bank(1, 40);
  RapidFireAiController& ai = Ai();
  ai.StartRound();
  int answers = 0;
  int lastPlays = 0;
  double last = w->time().time;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    w.Step();
    // Each answer plays one of the two effects, so a rise in the sum marks an answer, right or
    // wrong.
    const int plays = ai.psHappy->timesPlayed() + ai.psAngry->timesPlayed();
    if (plays == lastPlays) continue;
    const double gap = w->time().time - last;
    EXPECT_GE(gap, quizdown::OpponentPlayOf(quizdown::LevelType::RAPIDFIRE).minThinkSeconds - 0.02);
    EXPECT_LE(gap, quizdown::OpponentPlayOf(quizdown::LevelType::RAPIDFIRE).maxThinkSeconds + 0.02);
    last = w->time().time;
    lastPlays = plays;
    ++answers;
  }
  EXPECT_GE(answers, 8);
  EXPECT_LE(answers, 12);
  // Time is up: a thought still going on comes to nothing.
  ai.canAnswer = false;
  const int score = ai.levelScore;
  // Longer than the longest thought, so one pending at the cut-off has run out by now.
  w.StepSeconds(10);
  EXPECT_EQ(ai.psHappy->timesPlayed() + ai.psAngry->timesPlayed(), lastPlays);
  EXPECT_EQ(ai.levelScore, score);
}

TEST_F(RapidFireContestants, AnAiWithoutAQuestionSaysSoAndAnswersNoMore) {
  RapidFireAiController& ai = Ai();  // no bank at all
  ai.StartRound();
  w.StepSeconds(10);
  EXPECT_TRUE(w.log().Contains(LogLevel::Error, "No question!"));
  // Exactly one error in 10 s: the AI does not go on asking for a question.
  EXPECT_EQ(w.log().Count(LogLevel::Error), 1);
  EXPECT_EQ(ai.psHappy->timesPlayed() + ai.psAngry->timesPlayed(), 0);
  EXPECT_NE(ai.animator->currentState(), "Think");
}

}  // namespace
