/*
 * Drives gap-jump runners through a simulated world frame by frame and checks how they stop at a
 * gap, jump, land, grow, guess answers and behave after a lost round. The fixture lays floor slabs
 * and landing triggers by hand, and Standing brings a runner to the started but stopped state that
 * most of the jump tests begin from. Where an AI's choice matters, the test queues its thinking
 * time and its roll before handing it the question, which makes outcome and timing exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "levels/gapjump/gapjump_fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/haptics.h"

namespace gapjump_test {
namespace {

using platform::Vec3;
using quizdown::GapJumpAiController;
using quizdown::GapJumpPlayerController;
using quizdown::GapJumpRunner;

class Runners : public GapJumpTest {
 protected:
  // A floor slab from z0 to z1, top at y = 0.
  void Floor(float z0, float z1) {
    // One unit thick and centred half a unit down, which puts the top at 0. The width of 13 around
    // x = 1.5 spans -5 to 8, so runners at x = 0 and x = 3 both have ground.
    platform::GameObject& slab = w->CreateObject("Test Floor");
    slab.transform().SetPosition({1.5f, -0.5f, (z0 + z1) / 2});
    slab.transform().SetLocalScale({13, 1, z1 - z0});
    slab.AddComponent<platform::BoxCollider>();
  }
  // A thin landing trigger on the floor from z0, as the segments and the finish have.
  void Landing(float z0) {
    // Landing(8) covers z 8 to 13 and y 0 to 0.3. Being a trigger it stops nothing: the slab
    // underneath still has to carry the runner.
    platform::GameObject& land = w->CreateObject("Landing");
    land.SetTag("JumpLandHitbox");
    land.transform().SetPosition({1.5f, 0.15f, z0 + 2.5f});
    auto& box = land.AddComponent<platform::BoxCollider>();
    box.size = {13, 0.3f, 5};
    box.isTrigger = true;
  }
  // A started runner standing still on a floor at z = 0.
  template <typename Runner>
  Runner& Standing(Runner& runner) {
    // The floor must already be laid, since the runner settles on it during these steps.
    // StartRound sets it running, so StopRunning has to come second.
    w.Step();
    runner.StartRound();
    runner.StopRunning();
    w.Step(5);
    return runner;
  }
  int Haptics(platform::HapticKind kind) {
    const auto& played = w.haptics().played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [kind](const auto& r) { return r.kind == kind; }));
  }
};

TEST_F(Runners, StoppedAtAGapARunnerRestsAtOnceAndThinks) {
  Bank({MakeQuestion()});
  Segment(0);
  Floor(-10, 0);
  GapJumpAiController& ai = Ai({0, 0, kStopZ - 4});
  w.Step();
  ai.StartRound();
  // Velocity is read in the very frame isRunning turns false, so a runner that coasted to a halt
  // would fail.
  ASSERT_TRUE(w.StepUntil([&] { return !ai.isRunning; }, 200));
  EXPECT_EQ(ai.rb->velocity, Vec3(0));
  EXPECT_EQ(ai.animator->currentState(), "Think");
  const Vec3 at = ai.transform().position();
  w.StepSeconds(3);  // thinking, well short of an answer
  EXPECT_NEAR(ai.transform().position().z, at.z, 1e-4f);
  EXPECT_NEAR(ai.transform().position().y, at.y, 1e-3f);  // no sinking under gravity either
}

TEST_F(Runners, ImpulseComesAfterTheJumpDelayAndRunningResumesAfterTheLanding) {
  Floor(-10, 2);
  Floor(8, 40);
  Landing(8);
  GapJumpPlayerController& player = Standing(Player({0, 0, 0}));
  player.Jump();
  EXPECT_EQ(player.animator->currentState(), "Jump");
  const double jumpedAt = w->time().time;
  // A standing runner has no upward speed, so the first rise above 0.1 marks the impulse. The
  // tolerance below is a little over one frame.
  ASSERT_TRUE(w.StepUntil([&] { return player.rb->velocity.y > 0.1f; }, 200));
  EXPECT_NEAR(w->time().time - jumpedAt, GapJumpRunner::jumpForceDelay, 0.021);
  // The impulse on a body of mass 1: up 5.8, forward 8.5.
  EXPECT_NEAR(player.rb->velocity.z, 8.5f, 0.05f);

  // The landing trigger reaches 0.3 above the floor: entered on the way down, just before touching it.
  double landedAt = 0;
  ASSERT_TRUE(w.StepUntil([&] {
    // The z > 8 test rules out the take-off side, where the runner is also below 0.3, and the zero
    // check keeps only the first matching frame.
    if (landedAt == 0 && player.transform().position().z > 8 && player.transform().position().y < 0.3f)
      landedAt = w->time().time;
    return player.isRunning;
  }, 400));
  EXPECT_NEAR(w->time().time - landedAt, GapJumpRunner::runAgainDelay, 0.05);
  EXPECT_FALSE(player.isJumping);
  EXPECT_EQ(player.animator->currentState(), "Run");
  EXPECT_EQ(Haptics(platform::HapticKind::LightImpact), 1);
}

TEST_F(Runners, OnlyThePlayersLandingIsFelt) {
  Floor(-10, 2);
  Floor(8, 40);
  Landing(8);
  GapJumpAiController& ai = Standing(Ai({0, 0, 0}));
  ai.Jump();
  // Waiting for the run to resume proves that a landing took place; without it, a count of zero
  // would say nothing.
  ASSERT_TRUE(w.StepUntil([&] { return ai.isRunning; }, 400));
  EXPECT_EQ(Haptics(platform::HapticKind::LightImpact), 0);
}

TEST_F(Runners, EachJumpGrowsTheRunnerAStep) {
  Floor(-10, 10);
  GapJumpPlayerController& player = Standing(Player({0, 0, 0}));
  // All three calls come in one frame and each still counts: 1.0 + 3 * 0.2 = 1.6.
  for (int i = 0; i < 3; ++i) player.Jump();
  w.StepSeconds(2);
  EXPECT_NEAR(player.currentScaleAmount, 1.6f, 1e-5f);
  EXPECT_NEAR(player.transform().localScale().x, 1.6f, 1e-4f);
  EXPECT_NEAR(player.transform().localScale().y, 1.6f, 1e-4f);
}

TEST_F(Runners, AnAiKnowsTheAnswerWithOddsByDifficulty) {
  // The chance is the number of winning rolls, counted from 0: with 32, rolls 0 to 31 win.
  // Difficulties outside 1 to 3 never win.
  EXPECT_EQ(GapJumpAiController::RightAnswerChance(1), 32);
  EXPECT_EQ(GapJumpAiController::RightAnswerChance(2), 20);
  EXPECT_EQ(GapJumpAiController::RightAnswerChance(3), 6);
  EXPECT_EQ(GapJumpAiController::RightAnswerChance(0), 0);
  EXPECT_EQ(GapJumpAiController::RightAnswerChance(4), 0);
}

struct RollCase {
  int difficulty;
  int roll;
  bool jumps;
};

class AiRoll : public Runners, public ::testing::WithParamInterface<RollCase> {};

TEST_P(AiRoll, AfterThinkingTheRollDecides) {
  Floor(-10, 10);
  GapJumpAiController& ai = Standing(Ai({0, 0, 0}));
  w.random().QueueFloat(6.0f);
  w.random().QueueInt(GetParam().roll);
  ai.AnswerQuestion(MakeQuestion("Paris", {}, GetParam().difficulty));
  // The checks at 5.9 s and 6.1 s bracket the queued 6.0 s of thinking.
  w.StepSeconds(5.9);
  EXPECT_FALSE(ai.isJumping);
  w.StepSeconds(0.2);
  EXPECT_EQ(ai.isJumping, GetParam().jumps);
}

// Rolls on both sides of each limit: at difficulty 2 the chance is 20, so 19 jumps and 20 does
// not. With a chance of 0 even the lowest roll fails.
INSTANTIATE_TEST_SUITE_P(Rolls, AiRoll,
                         ::testing::Values(RollCase{1, 31, true}, RollCase{1, 32, false}, RollCase{2, 19, true},
                                           RollCase{2, 20, false}, RollCase{3, 5, true}, RollCase{3, 6, false},
                                           RollCase{4, 0, false}, RollCase{0, 0, false}));

TEST_F(Runners, AWrongTryWaitsABeatThenThinksAfresh) {
  Floor(-10, 10);
  GapJumpAiController& ai = Standing(Ai({0, 0, 0}));
  w.random().QueueFloat(6.0f);
  w.random().QueueInt(99);  // wrong
  w.random().QueueFloat(7.0f);
  w.random().QueueInt(0);  // right
  const double start = w->time().time;
  ai.AnswerQuestion(MakeQuestion());
  ASSERT_TRUE(w.StepUntil([&] { return ai.isJumping; }, 2000));
  // The sum holds only if the second try gets its own full 7 s after the delay, instead of reusing
  // the first 6 s.
  EXPECT_NEAR(w->time().time - start, 6.0 + GapJumpAiController::retryDelay + 7.0, 0.04);
}

TEST_F(Runners, AfterALostRoundThePlayerIsNoLongerMovedAndTheAisRunOn) {
  Floor(-10, 100);
  GapJumpPlayerController& player = Player({0, 0, 0});
  GapJumpAiController& ai = Ai({3, 0, 0});
  w.Step();
  player.StartRound();
  ai.StartRound();
  w.Step(10);
  player.OnLostRound();
  EXPECT_EQ(player.rb->velocity, Vec3(0));
  player.rb->velocity = {0, 0, 3};  // a push from outside: movement no longer overwrites it
  w.Step();
  EXPECT_NEAR(player.rb->velocity.z, 3, 1e-4f);
  const float aiZ = ai.transform().position().z;
  w.StepSeconds(1);
  EXPECT_NEAR(ai.transform().position().z - aiZ, kRunSpeed, 0.3f);
}

}  // namespace
}  // namespace gapjump_test
