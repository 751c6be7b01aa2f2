/*
 * Exercises coroutine routines, delayed calls and fixed steps against the world's two clocks,
 * scaled game time and unscaled real time. Components start routines that record when or in what
 * order they resume, and the tests advance frames by hand and read those records. A routine runs
 * inside StartRoutine up to its first wait, and stepping the world resumes it from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/case_name.h"
#include "support/test_world.h"

using platform::Component;
using platform::Routine;
using testing_support::TestWorld;

namespace {

// Records the game and real time at which each of its waits ended.
struct Waiter : Component {
  std::vector<double> gameTimes, realTimes;
  bool finished = false;
  // Records both clocks after the wait, so a test can measure a game wait in real seconds.
  Routine _WaitGame(double s) {
    co_await platform::WaitForSeconds(s);
    gameTimes.push_back(world().time().time);
    realTimes.push_back(world().time().unscaledTime);
    finished = true;
  }
  Routine _WaitReal(double s) {
    co_await platform::WaitForSecondsRealtime(s);
    realTimes.push_back(world().time().unscaledTime);
    finished = true;
  }
  // Here gameTimes holds order marks, not times: 0 and 2 come from the outer routine and 1 from
  // this one.
  Routine _Inner() {
    co_await platform::NextFrame();
    gameTimes.push_back(1);
  }
  Routine _Outer() {
    gameTimes.push_back(0);
    co_await _Inner();
    gameTimes.push_back(2);
    co_await platform::WaitUntil([this] { return flag; });
    finished = true;
  }
  bool flag = false;
};

struct RoutineClocks : ::testing::TestWithParam<float> {};

// One second of waiting, on either clock, at each time scale.
TEST_P(RoutineClocks, GameWaitsStretchAndRealWaitsDoNot) {
  const float scale = GetParam();
  TestWorld w;
  auto& game = w->CreateObject("game").AddComponent<Waiter>();
  auto& real = w->CreateObject("real").AddComponent<Waiter>();
  w->SetTimeScale(scale);
  // One frame passes before the waits start, which is why the checks below allow for kFrame.
  w.Step();
  game.StartRoutine(game._WaitGame(1.0));
  real.StartRoutine(real._WaitReal(1.0));
  w.StepSeconds(1.05);
  EXPECT_TRUE(real.finished);
  EXPECT_NEAR(real.realTimes[0], 1.0 + TestWorld::kFrame, 2 * TestWorld::kFrame);
  // At scale 0 the game wait cannot end, so the test waits ten more seconds and returns before
  // dividing by the scale.
  if (scale == 0) {
    w.StepSeconds(10);
    EXPECT_FALSE(game.finished) << "game time is frozen";
    return;
  }
  w.StepUntil([&] { return game.finished; });
  // At scale 0.6 one game second takes 1 / 0.6 = 1.67 real seconds.
  EXPECT_NEAR(game.realTimes[0] - TestWorld::kFrame, 1.0 / scale, 2 * TestWorld::kFrame);
}

// The names are built by helpers because a test name may not contain the dot of 0.6.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineClocks, ::testing::Values(0.0f, 0.6f, 1.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return testing_support::CaseName({"Scale", testing_support::NumberName(info.param)});
                         });

TEST(Routines, NestedRoutinesAndConditionsRunInOrder) {
  TestWorld w;
  auto& c = w->CreateObject("c").AddComponent<Waiter>();
  w.Step();
  c.StartRoutine(c._Outer());
  EXPECT_EQ(c.gameTimes, (std::vector<double>{0}));  // runs at once up to its first wait
  w.Step();
  // The inner routine's end resumes the outer one within the same frame, so 1 and 2 arrive
  // together.
  EXPECT_EQ(c.gameTimes, (std::vector<double>{0, 1, 2}));
  w.Step(3);
  EXPECT_FALSE(c.finished);
  // The condition is checked again as frames pass, so setting the flag takes effect at the next
  // step.
  c.flag = true;
  w.Step();
  EXPECT_TRUE(c.finished);
}

TEST(Routines, StoppedWithTheComponentOrByIt) {
  TestWorld w;
  auto& go = w->CreateObject("c");
  auto& c = go.AddComponent<Waiter>();
  w.Step();
  c.StartRoutine(c._WaitGame(0.5));
  // Stopped in mid wait, so the rest of the routine must not run even once its time has passed.
  c.StopAllRoutines();
  w.StepSeconds(1);
  EXPECT_FALSE(c.finished);
  c.StartRoutine(c._WaitGame(0.5));
  EXPECT_EQ(w->routines().ActiveCount(), 1);
  w->Destroy(go);
  // Destroying the object drops its routine at once, without waiting for a step.
  EXPECT_EQ(w->routines().ActiveCount(), 0);
  w.StepSeconds(1);  // no resumption of a dead component's routine
}

TEST(DelayedCalls, RunInGameTimeAndSurviveStoppingRoutines) {
  TestWorld w;
  auto& c = w->CreateObject("c").AddComponent<Waiter>();
  w.Step();
  int calls = 0;
  c.Invoke("ShowEndPanel", 2.0f, [&] { ++calls; });
  // Delayed calls are kept apart from routines, so this must leave the pending one alone.
  c.StopAllRoutines();
  EXPECT_TRUE(c.IsInvoking("ShowEndPanel"));
  w->SetTimeScale(0);
  w.StepSeconds(5);
  EXPECT_EQ(calls, 0);
  w->SetTimeScale(1);
  // The frozen five seconds did not count, so the full 2 seconds are still due. The extra 0.05
  // leaves room for frame rounding.
  w.StepSeconds(2.05);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(c.IsInvoking("ShowEndPanel"));
  c.Invoke("Later", 1.0f, [&] { ++calls; });
  // Cancelled by name before it is due, so the count stays at 1.
  c.CancelInvoke("Later");
  w.StepSeconds(2);
  EXPECT_EQ(calls, 1);
}

TEST(FrameLoop, FixedStepsFollowGameTime) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  const struct {
    float scale;
    int stepsPerRealSecond;
  } cases[] = {{1.0f, 50}, {0.6f, 30}, {0.0f, 0}};
  for (const auto& c : cases) {
    // A new world for each scale, so its clocks and step count start from zero.
    TestWorld w;
    auto& counter = w->CreateObject("c").AddComponent<Counter>();
    w->SetTimeScale(c.scale);
    w.Step(60);
    // The 60 frames make one real second, which holds 50 fixed steps of 0.02 at full speed and 30
    // at scale 0.6. One step of slack covers a step that falls on the last frame's edge.
    EXPECT_NEAR(counter.steps, c.stepsPerRealSecond, 1) << "time scale " << c.scale;
    EXPECT_NEAR(w->time().unscaledTime, 1.0, 1e-4);
    EXPECT_NEAR(w->time().time, c.scale, 1e-4);
  }
}

}  // namespace

namespace {

struct Quick : Component {
  int runs = 0;
  Routine _Done() {
    ++runs;
    // Makes this a coroutine although it never waits.
    co_return;
  }
};

// A routine that ends without waiting is over by the time StartRoutine returns; later ones still start.
TEST(RoutineStart, ARoutineThatEndsAtOnceIsSafeToStartAgain) {
  TestWorld w;
  auto& quick = w->CreateObject("Quick").AddComponent<Quick>();
  const auto first = quick.StartRoutine(quick._Done());
  const auto second = quick.StartRoutine(quick._Done());
  EXPECT_EQ(quick.runs, 2);
  // The first routine is already over, yet the second must not get an equal handle.
  EXPECT_NE(first, second);
  w.Step();
  EXPECT_EQ(quick.runs, 2);
}

}  // namespace
