/*
 * Checks easing curves, rotation rules, punches, delays, loops, sequences and the end of tweens
 * whose target is destroyed or killed. Tweens are started through the world's tween service and
 * advance when the test world steps, so a test sets up objects, steps a known time and compares
 * transforms or captured values. Most expectations rest on linear easing, where progress equals
 * elapsed time over duration and can be worked out by hand. Handles stay usable after a tween
 * ends, which lets the tests ask whether it completed or was merely stopped.
 */
#include "platform/tween/tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Vec3;
using testing_support::TestWorld;

// Matches the test world's default step: 15 steps are 0.25 seconds below. Changing this number
// alone alters how many frames are run, not how long each one lasts.
constexpr int kFramesPerSecond = 60;

// Angle difference folded into (-180, 180]: the way an angle moved in one small step.
float StepTurn(float from, float to) {
  // fmod keeps the sign of its first argument and leaves a value between -360 and 360, so one
  // correction is enough. From 350 to 10 the difference is -340, which becomes 20; exactly -180
  // becomes 180.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

struct EaseCase {
  Ease ease;
  const char* name;
  float t;
  float expected;  // worked out by hand from the standard equations
};

// The middle samples tell apart curves that share the same ends. InOut curves are sampled off
// centre, because at 0.5 symmetric ones give 0.5 whatever their shape: InOutQuad at 0.25 gives 2 *
// 0.0625 = 0.125.
TEST(TweenEase, EndsAndShape) {
  const std::vector<EaseCase> cases = {
      {Ease::Linear, "Linear", 0.5f, 0.5f},
      {Ease::InQuad, "InQuad", 0.5f, 0.25f},
      {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
      {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
      {Ease::InOutQuad, "InOutQuad", 0.75f, 0.875f},
      {Ease::InSine, "InSine", 0.5f, 0.2928932f},
      {Ease::OutSine, "OutSine", 0.5f, 0.7071068f},
      {Ease::InOutSine, "InOutSine", 0.25f, 0.1464466f},
      {Ease::InCirc, "InCirc", 0.5f, 0.1339746f},
      {Ease::OutCirc, "OutCirc", 0.5f, 0.8660254f},
      {Ease::InOutCirc, "InOutCirc", 0.25f, 0.0669873f},
      {Ease::InOutCirc, "InOutCirc", 0.75f, 0.9330127f},
      {Ease::InExpo, "InExpo", 0.5f, 0.03125f},
      {Ease::OutExpo, "OutExpo", 0.5f, 0.96875f},
      {Ease::InBack, "InBack", 0.5f, -0.0876975f},
      {Ease::OutBack, "OutBack", 0.5f, 1.0876975f},
      {Ease::InOutBack, "InOutBack", 0.25f, -0.0996818f},
      {Ease::InOutBack, "InOutBack", 0.75f, 1.0996818f},
      {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},
      {Ease::OutBounce, "OutBounce", 0.9f, 0.988125f},
      {Ease::OutElastic, "OutElastic", 0.5f, 1.015625f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly, since a tween that has finished must land on its target value
    // and not merely close to it.
    EXPECT_EQ(platform::Eased(c.ease, 0), 0.0f);
    EXPECT_EQ(platform::Eased(c.ease, 1), 1.0f);
    // The curve itself runs into its ends, rather than only being pinned there.
    EXPECT_NEAR(platform::Eased(c.ease, 1e-6f), 0.0f, 2e-3f);
    // The tolerance has to be this wide for the steep curves. InCirc this near to 1 is still about
    // 0.0014 short, because its slope grows without limit there, and an exponential curve starts
    // from about 0.001.
    EXPECT_NEAR(platform::Eased(c.ease, 1 - 1e-6f), 1.0f, 2e-3f);
    EXPECT_NEAR(platform::Eased(c.ease, c.t), c.expected, 1e-5f);
  }
}

// An end above 360 is first reduced by whole turns, then a difference beyond 180 either way is
// shifted by 360 once, not repeatedly. From 10 to -190 the difference is -200, which becomes 160;
// from 0 to 350 it is 350, which becomes -10.
TEST(TweenRotate, ShortestTurnRule) {
  struct Case {
    float start, end, turn;
  };
  const std::vector<Case> cases = {
      {0, 360, 0},        // a full turn forward shows no turn
      {0, -360, 0},       // nor does one backward
      {0, -3600, -3240},  // not above 360 so not reduced; then the long way round folds to -3240
      {0, 370, 10},       // above 360: reduced first
      {0, 720, 0},        // reduced to 0, where the long way round would have made a whole turn
      {0, 3600, 0},       // unlike -3600
      {0, 350, -10},      // more than 180 forward: the other way round
      {10, -190, 160},    // more than 180 backward: forward instead
      {30, 90, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.end));
    // The same angles go into x and z while y stays at 0, which shows that each axis is worked out
    // by itself.
    const Vec3 turn = platform::Tweens::ShortestTurn(Vec3(c.start, 0, c.start), Vec3(c.end, 0, c.end));
    EXPECT_FLOAT_EQ(turn.x, c.turn);
    EXPECT_FLOAT_EQ(turn.z, c.turn);
    EXPECT_FLOAT_EQ(turn.y, 0.0f);
  }
}

TEST(TweenRotate, FullTurnsShowNoTurn) {
  for (float end : {360.0f, -360.0f}) {
    SCOPED_TRACE(end);
    TestWorld w;
    GameObject& go = w->CreateObject("spinner");
    bool completed = false;
    w->tweens().Rotate(go.transform(), Vec3(0), Vec3(0, end, 0), 1)->SetEase(Ease::Linear)->OnComplete([&] {
      completed = true;
    });
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      w.Step();
      const platform::Quat q = go.transform().rotation();
      // A rotation of no visible turn has w at 1 or -1, since both signs describe the same
      // orientation; hence the absolute value. Checking on each frame catches an object that turns
      // on the way and is back in place by the end.
      ASSERT_NEAR(std::abs(q.w), 1.0f, 1e-6f) << "frame " << frame;
    }
    EXPECT_TRUE(completed);
  }
}

// The turn from 0 to -3600 becomes -3240, which is nine whole turns backward. The end angle alone
// would look like no turn at all, so the test adds up the movement frame by frame.
TEST(TweenRotate, LongBackwardTurnTurnsNineTimes) {
  TestWorld w;
  GameObject& go = w->CreateObject("spinner");
  auto tween = w->tweens().LocalRotate(go.transform(), Vec3(0), Vec3(0, -3600, 0), 1)->SetEase(Ease::Linear);
  float total = 0;
  float last = go.transform().localEulerAngles().y;
  for (int frame = 1; frame <= kFramesPerSecond; ++frame) {
    w.Step();
    const float now = go.transform().localEulerAngles().y;
    // Linear easing moves 3240 / 60 = 54 degrees a frame, well under the 180 at which StepTurn
    // could no longer tell the direction. A much shorter tween or longer frames would break this
    // sum.
    total += StepTurn(last, now);
    last = now;
    if (frame == kFramesPerSecond / 2) {
      EXPECT_NEAR(total, -1620.0f, 0.05f);
      EXPECT_NEAR(now, 180.0f, 0.05f);  // -1620 is half a turn past four whole ones
    }
  }
  EXPECT_NEAR(total, -3240.0f, 0.05f);
  EXPECT_TRUE(tween->IsComplete());
}

TEST(TweenRotate, WithoutStartBeginsFromCurrentAngles) {
  TestWorld w;
  GameObject& go = w->CreateObject("dial");
  w->tweens().Rotate(go.transform(), Vec3(0, 90, 0), 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
  w.StepSeconds(0.25);
  go.transform().SetLocalEulerAngles(Vec3(0, 40, 0));  // still in the delay: this becomes the start
  w.StepSeconds(0.75);
  // One second has passed, of which 0.5 was delay, so the tween is halfway from 40 to 90: 40 + 25
  // = 65. A start read when the tween was made would give 45 instead.
  EXPECT_NEAR(go.transform().eulerAngles().y, 65.0f, 0.05f);
  w.StepSeconds(0.5);
  EXPECT_NEAR(go.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST(TweenPunch, SwingsAndReturnsExactlyToStart) {
  struct Case {
    float elasticity;
    bool swingsPastStart;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.elasticity);
    TestWorld w;
    GameObject& go = w->CreateObject("badge");
    // The start differs on each axis and is not 1, so a punch that returned to a default scale, or
    // mixed up its axes, would fail the exact comparison at the end.
    const Vec3 start(2.0f, 1.5f, 0.7f);
    go.transform().SetLocalScale(start);
    go.transform().SetLocalEulerAngles(Vec3(0, 30, 0));
    auto scale = w->tweens().PunchScale(go.transform(), Vec3(0.5f), 0.5f, 6, c.elasticity);
    auto turn = w->tweens().PunchRotation(go.transform(), Vec3(0, 0, 20), 0.5f, 6, c.elasticity);
    float highest = start.x, lowest = start.x;
    // The frame limit keeps a punch that fails to end from hanging the test. Only the scale is
    // watched; the rotation has the same duration and must be complete when this loop stops.
    for (int frame = 0; frame < 600 && scale->IsActive(); ++frame) {
      w.Step();
      highest = std::max(highest, go.transform().localScale().x);
      lowest = std::min(lowest, go.transform().localScale().x);
    }
    EXPECT_GT(highest, start.x + 0.2f);
    // With elasticity 1 the scale must dip more than 0.1 below its start; with 0 it may come back
    // down to the start but not pass it.
    if (c.swingsPastStart) EXPECT_LT(lowest, start.x - 0.1f); else EXPECT_GE(lowest, start.x);
    EXPECT_EQ(go.transform().localScale(), start);
    EXPECT_TRUE(turn->IsComplete());
    EXPECT_EQ(go.transform().localEulerAngles(), Vec3(0, 30, 0));
  }
}

// Calmer motion: the same punch, a third as far, still back to rest at the same moment.
TEST(TweenPunch, CalmerMotionSoftensPunches) {
  // Returns how far the scale rose above its rest value of 1 and how many frames the punch took.
  // Each call builds its own world, so the setting of one run cannot reach the other.
  auto peakAndLength = [](bool reduced) {
    TestWorld w;
    w->SetReducedMotion(reduced);
    GameObject& go = w->CreateObject("badge");
    auto scale = w->tweens().PunchScale(go.transform(), Vec3(0.5f), 0.5f, 6, 1);
    float highest = 1;
    int frames = 0;
    for (; frames < 600 && scale->IsActive(); ++frames) {
      w.Step();
      highest = std::max(highest, go.transform().localScale().x);
    }
    EXPECT_EQ(go.transform().localScale(), Vec3(1));
    return std::make_pair(highest - 1, frames);
  };
  const auto [full, fullFrames] = peakAndLength(false);
  const auto [calm, calmFrames] = peakAndLength(true);
  // The softened peak is expected at 0.35 of the full one: a full rise of 0.4, for instance, would
  // have to come out between 0.13 and 0.15.
  EXPECT_NEAR(calm, full * 0.35f, 0.01f);
  EXPECT_EQ(calmFrames, fullFrames);
}

TEST(TweenClock, RealTimeIgnoresTimeScale) {
  struct Case {
    float timeScale;
    float gameProgress;  // after one second of real time
  };
  for (const Case& c : {Case{0, 0}, Case{0.6f, 0.6f}, Case{1, 1}}) {
    SCOPED_TRACE(c.timeScale);
    TestWorld w;
    GameObject& go = w->CreateObject("holder");
    // Both begin at -1, a value the tweens cannot produce. At time scale 0 the game value must
    // still become 0, so the setter has to run even though no game time passes.
    float game = -1, real = -1;
    w->tweens().Float(go, 0, 1, 1, [&](float v) { game = v; })->SetEase(Ease::Linear);
    auto realTween = w->tweens().Float(go, 0, 1, 1, [&](float v) { real = v; })->SetEase(Ease::Linear)->SetUpdateRealtime();
    // The scale changes after both tweens were made, so they must follow the world's current scale
    // rather than one captured at creation.
    w->SetTimeScale(c.timeScale);
    w.StepSeconds(1.0);
    EXPECT_NEAR(game, c.gameProgress, 1e-4f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(realTween->IsComplete());
  }
}

TEST(TweenStart, ValuesAreReadWhenTheDelayIsOver) {
  TestWorld w;
  GameObject& go = w->CreateObject("card");
  w->tweens().MoveX(go.transform(), 10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
  w.StepSeconds(0.25);
  EXPECT_EQ(go.transform().position().x, 0.0f);  // waits untouched
  go.transform().SetPosition(Vec3(5, 2, 3));
  w.StepSeconds(0.5);
  // At 0.75 seconds the tween is 0.25 past its delay: 5 + (10 - 5) * 0.25 = 6.25. Had it kept the
  // x of 0 from its creation, the result would be 2.5.
  EXPECT_NEAR(go.transform().position().x, 6.25f, 1e-3f);
  EXPECT_EQ(go.transform().position().y, 2.0f);  // one axis only
  w.StepSeconds(1.0);
  EXPECT_EQ(go.transform().position(), Vec3(10, 2, 3));
}

TEST(TweenLoops, RestartYoyoAndForever) {
  struct Case {
    int loops;
    LoopType type;
    double at;
    float value;
    bool active;
  };
  // At 1.25 the second loop is a quarter done: Restart shows 0.25, Yoyo is on its way back at
  // 0.75. An even number of yoyo loops ends at the start value, an odd number at the end value. A
  // count of -1 keeps the tween active without end.
  const std::vector<Case> cases = {
      {3, LoopType::Restart, 1.25, 0.25f, true},  {3, LoopType::Restart, 3.0, 1.0f, false},
      {2, LoopType::Yoyo, 1.25, 0.75f, true},     {2, LoopType::Yoyo, 2.0, 0.0f, false},
      {3, LoopType::Yoyo, 3.0, 1.0f, false},      {-1, LoopType::Yoyo, 10.5, 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + " loops, at " + std::to_string(c.at));
    TestWorld w;
    GameObject& go = w->CreateObject("holder");
    float value = -1;
    auto tween = w->tweens().Float(go, 0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
    w.StepSeconds(c.at);
    EXPECT_NEAR(value, c.value, 1e-4f);
    EXPECT_EQ(tween->IsActive(), c.active);
  }
}

TEST(TweenControl, ZeroDurationKillCompleteAndCallbacksThatStartOrKill) {
  TestWorld w;
  GameObject& go = w->CreateObject("box");
  auto& tweens = w->tweens();
  int done = 0;
  // A duration of zero still goes through a frame: the next step places the object on its end and
  // reports completion once.
  tweens.Move(go.transform(), Vec3(1, 2, 3), 0)->OnComplete([&] { ++done; });
  w.Step();
  EXPECT_EQ(go.transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(done, 1);

  // Kill(true) jumps to the end and reports; Kill() does neither.
  float a = 0, b = 0;
  int aDone = 0, bDone = 0;
  auto ta = tweens.Float(go, 0, 4, 2, [&](float v) { a = v; })->OnComplete([&] { ++aDone; });
  auto tb = tweens.Float(go, 0, 4, 2, [&](float v) { b = v; })->OnComplete([&] { ++bDone; });
  w.Step();
  ta->Kill(true);
  tb->Kill();
  EXPECT_EQ(a, 4.0f);
  EXPECT_EQ(aDone, 1);
  EXPECT_LT(b, 1.0f);
  EXPECT_EQ(bDone, 0);
  // Runs past the 2 seconds both tweens would have lasted, so a killed tween that was still being
  // advanced would show up as an extra completion.
  w.StepSeconds(3);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(bDone, 0);

  // A completion that kills a running tween, kills itself again and starts another.
  float victim = 0, follower = 0;
  platform::TweenPtr started;
  auto tv = tweens.Float(go, 0, 1, 1, [&](float v) { victim = v; });
  // Declared before it is assigned because the completion callback captures it by reference and
  // uses it when it runs.
  platform::TweenPtr first;
  first = tweens.Float(go, 0, 1, 0.5f, [](float) {})->OnComplete([&] {
    tv->Kill();
    first->Kill();
    started = tweens.Float(go, 0, 1, 0.5f, [&](float v) { follower = v; });
  });
  w.StepSeconds(0.5);
  ASSERT_TRUE(started);
  EXPECT_TRUE(first->IsComplete());
  EXPECT_FALSE(tv->IsActive());
  const float victimAtKill = victim;
  // Long enough for the 0.5 second follower to finish, while the killed one must hold the value it
  // had. Nothing may remain active after that, including the tween that killed itself.
  w.StepSeconds(0.6);
  EXPECT_EQ(victim, victimAtKill);
  EXPECT_EQ(follower, 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0);

  // Complete() during the delay still reads the start and lands on the end.
  go.transform().SetLocalScale(Vec3(3));
  auto grow = tweens.Scale(go.transform(), 5, 1)->SetDelay(2);
  grow->Complete();
  EXPECT_EQ(go.transform().localScale(), Vec3(5));
  EXPECT_TRUE(grow->IsComplete());
}

TEST(TweenSequence, AppendJoinIntervalCallbackAndInsertTimings) {
  TestWorld w;
  GameObject& a = w->CreateObject("a");
  GameObject& b = w->CreateObject("b");
  auto& tweens = w->tweens();
  double calledAt = -1;
  int finished = 0;
  float inserted = 0;
  // Append places a part at the current end, Join at the start of the part appended before it, and
  // Insert at a given time. The inserted part ends at 2.25, before the last append does, so the
  // length stays 2.5.
  auto seq = tweens.Sequence()
                 ->Append(tweens.MoveX(a.transform(), 1, 1)->SetEase(Ease::Linear))         // 0 .. 1
                 ->Join(tweens.Scale(b.transform(), 2, 0.5f)->SetEase(Ease::Linear))        // 0 .. 0.5
                 ->AppendInterval(0.5f)                                                      // 1 .. 1.5
                 ->AppendCallback([&] { calledAt = w->time().time; })                        // 1.5
                 ->Append(tweens.MoveX(a.transform(), 3, 1)->SetEase(Ease::Linear))         // 1.5 .. 2.5
                 ->Insert(2, tweens.Float(b, 0, 1, 0.25f, [&](float v) { inserted = v; }))  // 2 .. 2.25
                 ->OnComplete([&] { ++finished; });
  EXPECT_EQ(tweens.ActiveCount(), 1);  // the parts run inside the sequence
  EXPECT_FLOAT_EQ(seq->duration(), 2.5f);

  w.Step(15);  // 0.25
  EXPECT_NEAR(a.transform().position().x, 0.25f, 1e-4f);
  EXPECT_NEAR(b.transform().localScale().x, 1.5f, 1e-4f);
  w.Step(60);  // 1.25
  EXPECT_EQ(a.transform().position().x, 1.0f);
  EXPECT_EQ(b.transform().localScale().x, 2.0f);
  // The initial -1 cannot be a world time, so a negative value here means that the callback has
  // not run yet, during the interval from 1 to 1.5.
  EXPECT_LT(calledAt, 0);
  w.Step(30);  // 1.75
  // A callback runs in the frame that reaches its time, so the recorded time may be off by up to
  // one frame.
  EXPECT_NEAR(calledAt, 1.5, 1.0 / kFramesPerSecond);
  EXPECT_NEAR(a.transform().position().x, 1.5f, 1e-4f);  // began from 1 when its turn came
  w.Step(21);  // 2.1
  EXPECT_GT(inserted, 0.0f);
  EXPECT_LT(inserted, 1.0f);
  EXPECT_EQ(finished, 0);
  w.Step(24);  // 2.5
  EXPECT_EQ(a.transform().position().x, 3.0f);
  EXPECT_EQ(inserted, 1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(seq->IsComplete());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The sequence lasts 0.2 seconds and the single frame 0.5, so all its parts fall into one step.
// Only the sequence is set to real time; its parts run along with it although the time scale is 0.
TEST(TweenSequence, LongFrameKeepsOrderAndRealTimeRunsPaused) {
  TestWorld w;
  GameObject& go = w->CreateObject("a");
  auto& tweens = w->tweens();
  std::vector<std::string> events;
  tweens.Sequence()
      ->Append(tweens.MoveX(go.transform(), 2, 0.1f)->OnComplete([&] { events.push_back("first"); }))
      ->AppendCallback([&] { events.push_back("call:" + std::to_string(go.transform().position().x)); })
      ->Append(tweens.MoveX(go.transform(), 5, 0.1f)->OnComplete([&] { events.push_back("second"); }))
      ->SetUpdateRealtime()
      ->OnComplete([&] { events.push_back("done"); });
  w->SetTimeScale(0);
  w.Step(1, 0.5f);  // one frame past the whole sequence
  EXPECT_EQ(events, (std::vector<std::string>{"first", "call:" + std::to_string(2.0f), "second", "done"}));
  EXPECT_EQ(go.transform().position().x, 5.0f);
}

// Parts are played by their time, not by the order they were added (ties keep that order), on every
// loop, forwards again after a yoyo's backward loop; a part a callback adds joins from the next frame.
TEST(TweenSequence, PartsPlayInTimeOrderOnEveryLoopAndLatePartsJoin) {
  struct Case {
    int loops;
    LoopType type;
  };
  // Both cases expect the events exactly twice. Three yoyo loops run forward, back and forward,
  // and the backward one fires no callbacks.
  for (const Case c : {Case{2, LoopType::Restart}, Case{3, LoopType::Yoyo}}) {
    SCOPED_TRACE(c.loops);
    TestWorld w;
    auto& tweens = w->tweens();
    std::vector<std::string> events;
    platform::SequencePtr seq = tweens.Sequence();
    // The inner lambda copies the name pointer, since the parameter is gone once note returns; the
    // event list outlives the sequence's run and is held by reference.
    auto note = [&events](const char* name) { return [&events, name] { events.push_back(name); }; };
    seq->InsertCallback(0.3f, note("c"))
        ->InsertCallback(0.2f, note("b1"))
        ->InsertCallback(0.1f, [&] {
          events.push_back("a");
          // The event is added first and counted after, so the count is 1 only on the first loop.
          // Without the check each forward loop would insert another late part, and the second
          // loop would report it twice.
          if (std::count(events.begin(), events.end(), "a") == 1) seq->InsertCallback(0.15f, note("late"));
        })
        ->InsertCallback(0.2f, note("b2"))
        ->SetLoops(c.loops, c.type);
    w.Step(kFramesPerSecond * 2);
    const std::vector<std::string> once = {"a", "late", "b1", "b2", "c"};
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(seq->IsComplete());
  }
}

TEST(TweenSequence, RestartLoopsRewindAndReplay) {
  TestWorld w;
  GameObject& go = w->CreateObject("a");
  auto& tweens = w->tweens();
  int starts = 0, calls = 0;
  auto seq = tweens.Sequence()
                 ->AppendCallback([&] { ++starts; })
                 ->Append(tweens.MoveX(go.transform(), 2, 1)->SetEase(Ease::Linear))
                 ->AppendCallback([&] { ++calls; })
                 ->SetLoops(3);
  w.Step(90);  // 1.5: halfway through the second loop, started again from 0
  // The move runs from 0 to 2, so halfway is 1. A second loop that began where the first one ended
  // would stay at 2.
  EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-3f);
  // The opening callback has fired for both loops begun so far, the closing one only for the loop
  // that is finished.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(calls, 1);
  w.Step(90);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(go.transform().position().x, 2.0f);
  EXPECT_TRUE(seq->IsComplete());
}

TEST(TweenTarget, DestroyedMidTweenEndsSilently) {
  TestWorld w;
  auto& tweens = w->tweens();
  GameObject& doomed = w->CreateObject("doomed");
  GameObject& other = w->CreateObject("other");
  int completes = 0, updatesAfter = 0;
  bool destroyed = false;
  auto move = tweens.Move(doomed.transform(), Vec3(9), 1)->OnComplete([&] { ++completes; })->OnUpdate([&] {
    if (destroyed) ++updatesAfter;
  });
  auto value = tweens.Float(doomed, 0, 1, 1, [&](float) {
    if (destroyed) ++updatesAfter;
  });
  bool partDone = false, sequenceDone = false;
  // The first part loses its target halfway through. It must not report completion, yet the
  // sequence has to go on to the second part and report its own.
  auto seq = tweens.Sequence()
                 ->Append(tweens.Scale(doomed.transform(), 3, 1)->OnComplete([&] { partDone = true; }))
                 ->Append(tweens.MoveX(other.transform(), 4, 0.5f))
                 ->OnComplete([&] { sequenceDone = true; });
  w.StepSeconds(0.5);
  w->Destroy(doomed);
  destroyed = true;
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(value->IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 1);  // the sequence plays on with its other part
  move->Complete();                     // no effect on a dead target
  w.StepSeconds(2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(updatesAfter, 0);
  EXPECT_FALSE(partDone);
  EXPECT_TRUE(sequenceDone);
  EXPECT_EQ(other.transform().position().x, 4.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0);

  // Made for an object already gone: a dead handle, not a null one.
  GameObject& late = w->CreateObject("late");
  platform::Transform& lateTransform = late.transform();
  w->Destroy(late);
  auto never = tweens.Move(lateTransform, Vec3(1), 1);
  ASSERT_TRUE(never);
  EXPECT_FALSE(never->IsActive());
  // Settings and callbacks can still be chained onto the dead handle, so callers need no check of
  // their own, and the step after it must not report a completion.
  never->SetEase(Ease::Linear)->OnComplete([&] { ++completes; });
  w.Step();
  EXPECT_EQ(completes, 0);
}

TEST(TweenTarget, KillAllTakesOnlyThatTarget) {
  TestWorld w;
  auto& tweens = w->tweens();
  GameObject& a = w->CreateObject("a");
  GameObject& b = w->CreateObject("b");
  auto moveA = tweens.Move(a.transform(), Vec3(1), 1);
  auto fadeA = tweens.Float(a, 0, 1, 1, [](float) {});
  auto moveB = tweens.Move(b.transform(), Vec3(1), 1);
  auto partA = tweens.Scale(a.transform(), 2, 1);
  auto partB = tweens.Scale(b.transform(), 2, 1);
  // Both parts now belong to the sequence, so the service counts three active tweens besides it no
  // longer: after the kill, only the other move and the sequence make up the 2.
  auto seq = tweens.Sequence()->Append(partA)->Join(partB);
  // Passing the transform also ends the value tween tied to its game object and the part inside
  // the sequence. The sequence itself survives and completes with the part that is left.
  tweens.KillAll(a.transform());
  EXPECT_FALSE(moveA->IsActive());
  EXPECT_FALSE(fadeA->IsActive());
  EXPECT_FALSE(partA->IsActive());
  EXPECT_TRUE(moveB->IsActive());
  EXPECT_TRUE(partB->IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 2);
  w.StepSeconds(1);
  EXPECT_EQ(a.transform().position(), Vec3(0));
  EXPECT_EQ(b.transform().localScale(), Vec3(2));
  EXPECT_TRUE(seq->IsComplete());
}

}  // namespace
