#include <gtest/gtest.h>

#include "levels/dash/dash_race.h"
#include "match/ai_manager.h"
#include "levels/dash/dash_fixture.h"
#include "platform/animation/animator.h"
#include "platform/graphics/character_visual.h"
#include "platform/ui/world_text.h"
#include "platform/particles/particle_effect.h"
#include "support/case_name.h"

namespace dash_test {
namespace {

using platform::Vec2;
using platform::Vec3;
using quizdown::DashAiController;
using quizdown::DashPlayerController;

class PlayerSteering : public DashTest {
 protected:
  DashPlayerController& Running(float x) {
    // Drags below are in pixels of the desktop window, where 450 of them cross the track.
    w->SetScreenSize(kDesktopWindow);
    Floor(-5, 200);
    DashPlayerController& player = Player({x, 0, 0});
    w.Step();
    player.StartRound();
    return player;
  }
  // A press at the thumb's place and a drag of `pixels` to the right, held.
  void Drag(float pixels) {
    w.PointerDown(kPress);
    w.Step();
    w.PointerMove(kPress + Vec2(pixels, 0));
    w.Step();
  }
  void Release(float pixels) {
    w.PointerUp(kPress + Vec2(pixels, 0));
    w.Step();
  }
  // The lane markers of the authored door lanes, and a segment of `doors` doors ahead: its entry at
  // `entryZ`, its lock (steering off) at `lockZ`.
  void SegmentAhead(DashPlayerController& player, int doors, float entryZ, float lockZ) {
    for (int count : {2, 3, 4}) {
      auto& lanes = count == 2 ? player.positions_2Door : count == 3 ? player.positions_3Door : player.positions_4Door;
      if (!lanes.empty()) continue;
      for (int i = 0; i < count; ++i) {
        platform::GameObject& marker = w->CreateObject("Lane");
        marker.transform().SetPosition({scenes::dash::LaneX(count, i), 0, 0});
        lanes.emplace_back(&marker.transform());
      }
    }
    platform::GameObject& entry = Volume("DashEnableMove", entryZ);
    entry.AddComponent<quizdown::DoorsBehavior>().doors.resize(static_cast<size_t>(doors));
    Volume("DashDisableMove", lockZ);
  }
  static constexpr Vec2 kPress{300, 600};
  static constexpr Vec2 kDesktopWindow{540, 960};
};

struct DragCase {
  float startX;
  float pixels;
  float targetX;
};

class PlayerDrag : public PlayerSteering, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PlayerDrag, TargetFollowsTheDragFromWhereTheRunnerWas) {
  const DragCase& c = GetParam();
  DashPlayerController& player = Running(c.startX);
  Drag(c.pixels);
  EXPECT_TRUE(player.mouseDown);
  EXPECT_FLOAT_EQ(player.mouseDownPos.x, kPress.x);
  EXPECT_NEAR(player.targetX, c.targetX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Drags, PlayerDrag,
                         ::testing::Values(DragCase{-3.6f, 450, 6.8f},   // half the range spans the track
                                           DragCase{-3.6f, 900, 6.8f},   // past it, clamped
                                           DragCase{6.8f, -450, -3.6f},  // and back
                                           DragCase{0, 90, 2.08f},       // 90 / 450 of 10.4
                                           DragCase{0, -300, -3.6f},     // never past the left edge
                                           DragCase{1.5f, 0, 1.5f}),     // a press alone holds it
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                           using testing_support::NumberName;
                           return testing_support::CaseName({"From", NumberName(info.param.startX), "Drag",
                                                             NumberName(info.param.pixels)});
                         });

struct ScreenCase {
  const char* name;
  Vec2 screen;  // framebuffer pixels
};

class DragOnScreen : public PlayerSteering, public ::testing::WithParamInterface<ScreenCase> {};

// A sixth of a portrait screen's width steers as far on a dense phone screen as in the desktop window.
TEST_P(DragOnScreen, TheSameShareOfTheScreenSteersAsFarOnEveryScreen) {
  DashPlayerController& player = Running(0);
  w->SetScreenSize(GetParam().screen);
  const float sixth = GetParam().screen.x / 6;
  w.PointerDown(kPress);
  w.Step();
  w.PointerMove(kPress + Vec2(sixth, 0));
  w.Step();
  EXPECT_NEAR(player.targetX, 90.0f / 450 * 10.4f, 1e-4f);
  w.PointerMove(kPress - Vec2(3 * sixth, 0));  // half the width left: past the track's edge
  w.Step();
  EXPECT_FLOAT_EQ(player.targetX, DashPlayerController::minX);
}

INSTANTIATE_TEST_SUITE_P(Screens, DragOnScreen,
                         ::testing::Values(ScreenCase{"DesktopWindow", {540, 960}}, ScreenCase{"Reference", {1080, 1920}},
                                           ScreenCase{"PhoneAt1x", {390, 844}}, ScreenCase{"PhoneAt3x", {1170, 2532}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerSteering, PhysicsPullsTheRunnerToItsTargetAndOnAlongTheTrack) {
  DashPlayerController& player = Running(0);
  Drag(135);  // target 3.12
  const float z0 = player.transform().position().z;
  w.StepSeconds(2.0);
  EXPECT_NEAR(player.transform().position().x, 3.12f, 0.01f);
  EXPECT_NEAR(player.transform().position().z - z0, 2.0f * player.zMovementSpeed, 0.3f);
  EXPECT_FLOAT_EQ(player.transform().position().y, 0.0f);
}

TEST_F(PlayerSteering, ReleaseGlidesHalfwayBackAndANewPressStopsTheGlide) {
  DashPlayerController& player = Running(0);
  Drag(450);  // target 6.8, the runner far behind it
  w.Step(10);
  const float target = player.targetX;
  Release(450);
  // The glide's end is fixed in the frame of the release, halfway to where the runner was then.
  const float x = player.transform().position().x;
  const float end = (target + x) / 2;
  EXPECT_FALSE(player.mouseDown);
  w.StepSeconds(0.2);
  EXPECT_LT(player.targetX, target);
  EXPECT_GT(player.targetX, end);
  w.StepSeconds(0.25);
  EXPECT_NEAR(player.targetX, end, 0.02f);

  // Another glide, stopped by a press: the target then holds where the runner stands.
  Drag(-300);
  w.Step(5);
  Release(-300);
  w.StepSeconds(0.1);
  w.PointerDown(kPress);
  w.Step();
  const float pinned = player.targetX;
  EXPECT_NEAR(pinned, player.mouseDownX, 1e-4f);
  w.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(player.targetX, pinned);
}

struct SnapCase {
  int doors;
  float x;
  float lane;
};

class LaneSnap : public PlayerSteering, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(LaneSnap, LockedBeforeTheDoorsTheRunnerTakesTheNearestLane) {
  const SnapCase& c = GetParam();
  DashPlayerController& player = Running(c.x);
  SegmentAhead(player, c.doors, 2, 6);
  ASSERT_TRUE(RunUntilZ(player, 2.5f));
  EXPECT_EQ(player.doorsForThisQuestion, c.doors);
  ASSERT_TRUE(RunUntilZ(player, 6.5f));
  EXPECT_FALSE(player.detectMouseInput);
  EXPECT_FLOAT_EQ(player.targetX, c.lane);
  // Steering does nothing until the next segment's entry.
  Drag(400);
  EXPECT_FLOAT_EQ(player.targetX, c.lane);
  w.StepSeconds(0.5);
  EXPECT_NEAR(player.transform().position().x, c.lane, 1e-3f);
  // Letting go while locked starts no glide: the runner stays centred in its lane.
  Release(400);
  w.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(player.targetX, c.lane);
  EXPECT_NEAR(player.transform().position().x, c.lane, 1e-3f);
  Volume("DashEnableMove", player.transform().position().z + 2);
  ASSERT_TRUE(w.StepUntil([&] { return player.detectMouseInput; }, 60));
  const float toward = c.lane < 1.5f ? 90.0f : -90.0f;  // towards the middle, clear of the edges
  Drag(toward);
  EXPECT_NEAR(player.targetX, player.mouseDownX + toward / 450 * 10.4f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Lanes, LaneSnap,
                         ::testing::Values(SnapCase{4, 1.4f, 0}, SnapCase{4, 1.5f, 0},  // a tie keeps the earlier lane
                                           SnapCase{4, 5.0f, 6}, SnapCase{3, 3.0f, 1.5f}, SnapCase{3, -4.0f, -2.5f},
                                           SnapCase{2, 1.6f, 4.5f}, SnapCase{2, -1.0f, -1.5f}),
                         [](const ::testing::TestParamInfo<SnapCase>& info) {
                           using testing_support::NumberName;
                           return testing_support::CaseName({NumberName(info.param.doors) + "Doors", "At",
                                                             NumberName(info.param.x)});
                         });

TEST_F(PlayerSteering, APressHeldThroughTheDoorsPicksUpWhereTheRunnerIs) {
  DashPlayerController& player = Running(0);
  SegmentAhead(player, 4, 2, 6);
  Drag(60);  // towards 1.39, then held through the lock into the next segment
  ASSERT_TRUE(RunUntilZ(player, 6.5f));
  EXPECT_FALSE(player.detectMouseInput);
  const float lane = player.targetX;
  w.StepSeconds(0.5);
  EXPECT_NEAR(player.transform().position().x, lane, 1e-3f);
  Volume("DashEnableMove", player.transform().position().z + 2);
  ASSERT_TRUE(w.StepUntil([&] { return player.detectMouseInput; }, 60));
  // The old drag does not come back: the press now starts where the runner and the finger are.
  w.Step(3);
  EXPECT_NEAR(player.targetX, lane, 1e-3f);
  w.PointerMove(kPress + Vec2(60 + 90, 0));
  w.Step();
  EXPECT_NEAR(player.targetX, lane + 90.0f / 450 * 10.4f, 1e-3f);
}

TEST_F(PlayerSteering, LostRoundStopsTheRunner) {
  DashPlayerController& player = Running(0);
  w.StepSeconds(0.5);
  player.OnLostRound();
  const Vec3 at = player.transform().position();
  Drag(300);
  w.StepSeconds(1.0);
  EXPECT_EQ(player.transform().position(), at);
}

// ---- size ----

TEST_F(DashTest, RightDoorsGrowARunnerAndSlowFloorsShrinkItBackToOne) {
  Floor(-5, 5);
  DashPlayerController& player = Player({0, 0, 0});
  DashAiController& ai = Ai({3, 0, 0});
  w.Step();
  for (quizdown::DashRunner* runner : {static_cast<quizdown::DashRunner*>(&player), static_cast<quizdown::DashRunner*>(&ai)}) {
    for (int i = 0; i < 3; ++i) runner->PlayHappyParticle();
    w.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(runner->currentScaleAmount, 1.6f);
    EXPECT_NEAR(runner->transform().localScale().x, 1.6f, 1e-5f);
    EXPECT_TRUE(runner->psHappy->IsPlaying());
    w.StepSeconds(2.3);  // 3.2 s after the last right door
    EXPECT_FALSE(runner->psHappy->IsPlaying());

    for (float expected : {1.4f, 1.2f, 1.0f, 1.0f}) {
      runner->StartTiptoe();
      EXPECT_TRUE(runner->animator->GetBool("tiptoe"));
      EXPECT_TRUE(runner->psAngry->IsPlaying());
      w.StepSeconds(1.0);
      EXPECT_NEAR(runner->currentScaleAmount, expected, 1e-5f);
      EXPECT_NEAR(runner->transform().localScale().y, expected, 1e-4f);
      runner->StopTiptoe();
      EXPECT_FALSE(runner->animator->GetBool("tiptoe"));
      EXPECT_FALSE(runner->psAngry->IsPlaying());
    }
  }
}

// ---- the AI ----

TEST(DashAiOdds, RightDoorChanceByDifficulty) {
  EXPECT_EQ(DashAiController::RightDoorChance(1), 42);
  EXPECT_EQ(DashAiController::RightDoorChance(2), 28);
  EXPECT_EQ(DashAiController::RightDoorChance(3), 12);
  EXPECT_EQ(DashAiController::RightDoorChance(0), 0);
  EXPECT_EQ(DashAiController::RightDoorChance(4), 0);
}

class AiAnswers : public DashTest {
 protected:
  // One AI per roll 0..99 answers `question` on a 4-door segment; returns how many head for the right door.
  int RightOfHundred(int difficulty) {
    Bank({MakeQuestion(difficulty)});
    quizdown::DoorsBehavior& segment = Segment(4);
    QueueSegmentDraws({0, 0, 0, 0});
    w.Step();
    std::vector<DashAiController*> ais;
    for (int i = 0; i < 100; ++i) ais.push_back(&Ai({0, 0, -50}));
    w.Step();
    for (int roll = 0; roll < 100; ++roll) {
      w.random().QueueFloat(0.5f);
      ais[static_cast<size_t>(roll)]->AnswerQuestion(segment.question, segment);
    }
    for (int roll = 0; roll < 100; ++roll) {
      w.random().QueueInt(roll);
      if (roll >= DashAiController::RightDoorChance(difficulty)) w.random().QueueInt(1 + roll % 3);  // which wrong door: the right one is door 0
    }
    w.StepSeconds(0.6);
    int right = 0;
    std::vector<int> wrongDoors(4, 0);
    for (DashAiController* ai : ais) {
      EXPECT_TRUE(ai->targetTransform);
      if (!ai->targetTransform) continue;
      for (int d = 0; d < 4; ++d)
        if (ai->targetTransform.Get() == &segment.doors[static_cast<size_t>(d)]->transform()) {
          if (d == RightDoor(segment))
            ++right;
          else
            ++wrongDoors[static_cast<size_t>(d)];
        }
    }
    // Wrong picks spread over every wrong door.
    for (int d = 1; d < 4; ++d) EXPECT_GT(wrongDoors[static_cast<size_t>(d)], 0);
    EXPECT_EQ(w.random().pendingInts(), 0u);
    return right;
  }
};

TEST_F(AiAnswers, DifficultyOne) { EXPECT_EQ(RightOfHundred(1), 42); }
TEST_F(AiAnswers, DifficultyTwo) { EXPECT_EQ(RightOfHundred(2), 28); }
TEST_F(AiAnswers, DifficultyThreePicksAWrongDoor88TimesIn100) { EXPECT_EQ(RightOfHundred(3), 12); }
TEST_F(AiAnswers, UnknownDifficultyIsAlwaysWrong) { EXPECT_EQ(RightOfHundred(7), 0); }

TEST_F(DashTest, AiThinksBetweenHalfASecondAndFourBeforeChoosing) {
  Bank({MakeQuestion()});
  quizdown::DoorsBehavior& segment = Segment(2);
  QueueSegmentDraws({0, 0});
  w.Step();
  DashAiController& ai = Ai({0, 0, -50});
  w.Step();
  w.random().QueueFloat(3.9f);
  w.random().QueueInt(0);
  ai.AnswerQuestion(segment.question, segment);
  w.StepSeconds(3.8);
  EXPECT_FALSE(ai.targetTransform);
  w.StepSeconds(0.2);
  EXPECT_TRUE(ai.targetTransform);
}

TEST_F(DashTest, AiSteersAtItsSideSpeedAndForgetsTheTargetOnlyWhenItReachesIt) {
  Floor(-5, 40);
  platform::GameObject& door = w->CreateObject("Door");
  door.transform().SetPosition({3, 0, 20});
  DashAiController& ai = Ai({0, 0, 0});
  ai.sideSpeed = 2;
  w.Step();
  ai.StartRound();
  ai.SetTransform(&door.transform());
  w.StepSeconds(0.5);
  EXPECT_NEAR(ai.transform().position().x, 1.0f, 0.05f);  // 2 units a second
  ASSERT_TRUE(RunUntilZ(ai, 19.0f));
  EXPECT_FLOAT_EQ(ai.transform().position().x, 3.0f);
  EXPECT_TRUE(ai.targetTransform);  // level in x, not yet in z
  ASSERT_TRUE(RunUntilZ(ai, 20.2f));
  EXPECT_FALSE(ai.targetTransform);
  EXPECT_FLOAT_EQ(ai.transform().position().x, 3.0f);
}

TEST_F(DashTest, AiWithoutAProviderIsNamedAfterItsObjectAndWearsARandomFlag) {
  quizdown::CountryManager::staticCountries = {{"aa", "flags/aa.png", "A", ""}, {"bb", "flags/bb.png", "B", ""},
                                                {"cc", "flags/cc.png", "C", ""}};
  Floor(-5, 5);
  DashAiController& ai = Ai({0, 0, 0});
  ai.gameObject().SetName("Runner 7");
  w.random().QueueInt(2);
  w.Step();
  EXPECT_EQ(ai.nameText->PlainText(), "Runner 7");
  EXPECT_EQ(ai.country.id, "cc");
  EXPECT_EQ(ai.flag->flagSprite, "flags/cc.png");

  // A provider with no names to give says so, and the runner keeps its object's name too.
  w->CreateObject("AI Manager").AddComponent<quizdown::AiManager>();
  w.Step();
  DashAiController& unnamed = Ai({2, 0, 0});
  unnamed.gameObject().SetName("Runner 8");
  w.Step();
  EXPECT_EQ(unnamed.nameText->PlainText(), "Runner 8");
  EXPECT_TRUE(w.log().ContainsSubstring(platform::LogLevel::Warning, "opponents keep their object names"));
}

TEST_F(DashTest, ARemovedAiLeavesTheRaceAndTheScene) {
  Floor(-5, 5);
  auto& race = w->CreateObject("Dash Race").AddComponent<quizdown::DashRace>();
  DashAiController& kept = Ai({0, 0, 1});
  DashAiController& removed = Ai({2, 0, 3});
  race.dashAis = {&kept, &removed};
  w.Step();
  platform::Ref<platform::GameObject> runner(&removed.gameObject());
  race.RemoveDashAi(&removed);
  w.Step();
  EXPECT_FALSE(runner);
  ASSERT_EQ(race.AiPositions().size(), 1u);
  EXPECT_EQ(race.AiPositions()[0], kept.transform().position());
}

}  // namespace
}  // namespace dash_test
