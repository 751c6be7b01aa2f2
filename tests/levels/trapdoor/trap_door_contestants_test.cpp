#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/trapdoor/trapdoor_fixture.h"
#include "platform/animation/animator.h"
#include "platform/debug_overlay.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace trapdoor_test {
namespace {

using platform::Vec2;
using platform::Vec3;
using quizdown::TrapDoorAiController;
using quizdown::TrapDoorPlayerController;

constexpr Vec2 kPress{300, 500};

class JoystickSteering : public TrapDoorTest {
 protected:
  // The player on a floor, free to move, with the round's values of a scene.
  TrapDoorPlayerController& Steering() {
    platform::GameObject& floor = w->CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.transform().SetLocalScale({40, 1, 40});
    floor.AddComponent<platform::BoxCollider>();
    TrapDoorPlayerController& player = Player({0, 0, 0});
    player.maxMoveSpeed = 250;
    player.maxSpeedDragDistance = 200;
    player.minMoveSpeedThresholdForAnimation = 50;
    w.Step();
    player.canMove = true;
    return player;
  }
  void Drag(Vec2 by) {
    w.PointerDown(kPress);
    w.Step();
    w.PointerMove(kPress + by);
    w.Step();
  }
};

struct JoystickCase {
  Vec2 drag;  // pixels from where the press went down (here as many canvas units)
  Vec3 direction;
  float speed;
};

class JoystickDrag : public JoystickSteering, public ::testing::WithParamInterface<JoystickCase> {};

TEST_P(JoystickDrag, DirectionAndSpeedFollowTheDragFromWhereThePressWentDown) {
  const JoystickCase& c = GetParam();
  TrapDoorPlayerController& player = Steering();
  Drag(c.drag);
  EXPECT_TRUE(player.mouseDown);
  EXPECT_EQ(player.mouseDownPos, kPress);
  EXPECT_NEAR(player.currentMoveDirection.x, c.direction.x, 1e-5f);
  EXPECT_FLOAT_EQ(player.currentMoveDirection.y, 0.0f);
  EXPECT_NEAR(player.currentMoveDirection.z, c.direction.z, 1e-5f);
  EXPECT_NEAR(player.currentMoveSpeed, c.speed, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, JoystickDrag,
                         ::testing::Values(JoystickCase{{0, 100}, {0, 0, 1}, 125},     // screen up: +z, half the distance
                                           JoystickCase{{200, 0}, {1, 0, 0}, 250},     // screen right: +x, full speed
                                           JoystickCase{{0, -600}, {0, 0, -1}, 250},   // longer: still full speed
                                           JoystickCase{{-30, -40}, {-0.6f, 0, -0.8f}, 62.5f},  // a quarter
                                           JoystickCase{{0, 0}, {0, 0, 0}, 0}));       // no move: no direction

// The full-speed distance is in canvas units: on a phone at three device pixels a CSS pixel the same
// slide of the thumb gives the same speed as in the desktop window.
TEST_F(JoystickSteering, TheSameShareOfTheScreenGivesTheSameSpeedOnEveryScreen) {
  TrapDoorPlayerController& player = Steering();
  for (const Vec2 screen : {Vec2(540, 960), Vec2(1080, 1920), Vec2(390, 844), Vec2(1170, 2532)}) {
    w->SetScreenSize(screen);
    const float unit = screen.x / 1080;  // pixels per canvas unit on a portrait screen
    Drag({0, 100 * unit});
    EXPECT_NEAR(player.currentMoveSpeed, 125, 1e-2f) << screen.x << " x " << screen.y;
    w.PointerMove(kPress + Vec2(160 * unit, -120 * unit));
    w.Step();
    EXPECT_NEAR(player.currentMoveSpeed, 250, 1e-2f) << screen.x << " x " << screen.y;
    w.PointerUp(kPress);
    w.Step();
  }
}

TEST_F(JoystickSteering, PressWithoutMovingKeepsTheFacingAndReleaseStopsAtOnceWithoutTurning) {
  TrapDoorPlayerController& player = Steering();
  Drag({200, 0});
  w.StepSeconds(0.5);
  const platform::Quat facing = player.transform().rotation();
  EXPECT_NEAR(std::abs(glm::dot(facing * platform::Forward(), Vec3(1, 0, 0))), 1.0f, 1e-3f);  // turned to +x
  w.PointerUp(kPress + Vec2(200, 0));
  w.Step();
  EXPECT_FALSE(player.mouseDown);
  EXPECT_FLOAT_EQ(player.currentMoveSpeed, 0.0f);
  EXPECT_EQ(player.currentMoveDirection, Vec3(1, 0, 0));
  const float x = player.transform().position().x;
  w.StepSeconds(0.5);
  EXPECT_NEAR(player.transform().position().x, x, 0.11f);  // at most the step already under way
  // A new press that does not move: zero speed, and the contestant keeps facing +x.
  w.PointerDown(kPress);
  w.Step();
  w.PointerMove(kPress);
  w.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(player.currentMoveSpeed, 0.0f);
  EXPECT_NEAR(glm::dot(player.transform().rotation() * platform::Forward(), Vec3(1, 0, 0)), 1.0f, 1e-3f);
}

TEST_F(JoystickSteering, PhysicsStepSetsVelocityFromTheDragAndTheSteadyPull) {
  TrapDoorPlayerController& player = Steering();
  Drag({0, 100});
  w.Step();
  const float dt = platform::Time::kFixedDeltaTime;
  const Vec3 expected = Vec3(0, 0, 125 * dt) + w->physics().gravity * dt * 5.6f;
  // Standing on the floor, the pull into it is taken off by the push-out; across, the velocity is as set.
  EXPECT_NEAR(player.rb->velocity.z, expected.z, 1e-4f);
  const float z0 = player.transform().position().z;
  w.StepSeconds(1.0);
  EXPECT_NEAR(player.transform().position().z - z0, expected.z, 0.1f);  // 2.5 units a second
  EXPECT_NEAR(player.transform().position().y, 0.0f, 0.01f);

  // Before the round it is held still.
  TrapDoorPlayerController& held = Player({5, 0, 0});
  w.Step();
  held.rb->velocity = {1, 0, 0};
  w.Step();
  EXPECT_EQ(held.rb->velocity, Vec3(0));
}

TEST_F(JoystickSteering, RunsFromTheAnimationThresholdAtTheSpeedRatioAndIdlesBelowIt) {
  TrapDoorPlayerController& player = Steering();
  Drag({0, 39.9f});  // speed 49.9, just below 50
  w.Step();
  EXPECT_EQ(player.animator->currentState(), "Idle");
  EXPECT_FLOAT_EQ(player.animator->speed, 1.0f);
  w.PointerMove(kPress + Vec2(0, 40));  // speed 50
  w.Step(2);
  EXPECT_EQ(player.animator->currentState(), "Run");
  EXPECT_FLOAT_EQ(player.animator->speed, 0.2f);
  // The state goes on rather than starting over each frame.
  w.Step(60);
  EXPECT_GT(player.animator->stateTime(), 0.1f);
}

TEST_F(JoystickSteering, DropRampsThePullLinearlyToTwelvePointEightTimesOverItsDuration) {
  TrapDoorPlayerController& player = Steering();
  player.OnDrop();
  const float start = 5.6f;
  const float end = start * 12.8f;
  w.StepSeconds(TrapDoorPlayerController::dropDur / 2);
  EXPECT_NEAR(player.gravityMultiplier, (start + end) / 2, (end - start) / 1.63f / 60 * 1.5f);
  // Scaled time: at half speed the second half takes twice as long.
  w->SetTimeScale(0.5f);
  w.StepSeconds(TrapDoorPlayerController::dropDur * 0.9);
  EXPECT_LT(player.gravityMultiplier, end);
  w.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(player.gravityMultiplier, end);
}

TEST_F(JoystickSteering, DebugOverlayShowsTheSteeringValuesOnlyWhenAskedAndShown) {
  TrapDoorPlayerController& player = Steering();
  platform::DebugOverlay& overlay = w->debugOverlay();
  Drag({200, 0});
  overlay.shown = true;
  w.Step();
  EXPECT_TRUE(overlay.lines().empty());  // showDebugGui off
  player.showDebugGui = true;
  overlay.shown = false;
  w.Step();
  EXPECT_TRUE(overlay.lines().empty());  // the overlay not drawn
  overlay.shown = true;
  w.Step();
  ASSERT_EQ(overlay.lines().size(), 2u);
  EXPECT_EQ(overlay.lines()[0].position, Vec2(0, 20));
  EXPECT_EQ(overlay.lines()[1].position, Vec2(0, 40));
  EXPECT_EQ(overlay.lines()[0].size, Vec2(500, 20));
  EXPECT_EQ(overlay.lines()[0].text, "currentMoveDirection: (1.00, 0.00, 0.00)");
  EXPECT_EQ(overlay.lines()[1].text, "currentMoveSpeed: 250.00");
  w.Step();
  EXPECT_EQ(overlay.lines().size(), 2u);  // one frame's lines, not piling up
}

TEST_F(TrapDoorTest, FallZoneMarksContestantsLostAndOtherTriggersDoNothing) {
  TrapDoorPlayerController& player = Player({0, 0, 0});
  TrapDoorAiController& ai = Ai({3, 0, 0});
  for (const char* tag : {"Untagged", "FallHitbox"}) {
    platform::GameObject& zone = w->CreateObject(tag);
    zone.SetTag(tag);
    zone.transform().SetPosition({1.5f, std::string(tag) == "FallHitbox" ? -6.0f : 0.0f, 0});
    auto& box = zone.AddComponent<platform::BoxCollider>();
    box.size = {20, 2, 20};
    box.isTrigger = true;
  }
  w.Step();
  player.canMove = true;
  ai.canMove = true;
  w.StepSeconds(0.6);  // in the untagged volume from the first step
  EXPECT_FALSE(player.hasLost);
  EXPECT_FALSE(ai.hasLost);
  player.OnDrop();
  w.StepSeconds(2.0);
  EXPECT_TRUE(player.hasLost);
  EXPECT_TRUE(player.canMove);  // the player keeps steering while it falls
  EXPECT_TRUE(ai.hasLost);
  EXPECT_FALSE(ai.canMove);
}

TEST_F(TrapDoorTest, AiThinksThenRunsAndStopsWithinReachOfItsTarget) {
  Bank();
  quizdown::TrapDoorsBehavior& round = Round(2);
  w.random().QueueFloat(4.0f);  // its speed, drawn at creation
  TrapDoorAiController& ai = Ai({0, 0, -2});
  ai.thinkDurRange = {1, 3};
  round.ais = {&ai};
  platform::GameObject& floor = w->CreateObject("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.transform().SetLocalScale({40, 1, 40});
  floor.AddComponent<platform::BoxCollider>();
  w.Step();
  EXPECT_FLOAT_EQ(ai.moveSpeed, 4.0f);
  w.random().QueueInt(0);  // the question
  for (int entry : {2, 0, 0}) w.random().QueueInt(entry);  // right answer on door 1
  w.random().QueueFloat(2.0f);  // thinking time
  w.random().QueueInt(0);       // 0 of 0..2: the right door
  w.random().QueueInt(1);       // its second target
  round.InitTrapDoorsLevel();
  EXPECT_EQ(ai.animator->currentState(), "Think");
  const Vec3 start = ai.transform().position();
  w.StepSeconds(1.95);
  EXPECT_NEAR(glm::distance(ai.transform().position(), start), 0.0f, 1e-3f);
  EXPECT_EQ(ai.runTargetPos, Vec3(0));
  w.StepSeconds(0.1);
  const Vec3 target = round.runTargets1[1]->position();
  EXPECT_EQ(ai.runTargetPos, target);
  EXPECT_EQ(ai.animator->currentState(), "Run");
  ASSERT_TRUE(w.StepUntil([&] { return !ai.canMove; }, 600));
  EXPECT_EQ(ai.animator->currentState(), "Idle");
  const Vec3 at = ai.transform().position();
  EXPECT_LE(std::hypot(at.x - target.x, at.z - target.z), TrapDoorAiController::reachTargetRange + 1e-4f);
  // Facing where it ran, and still once there.
  EXPECT_GT(glm::dot(ai.transform().rotation() * platform::Forward(), glm::normalize(target - start)), 0.99f);
  w.StepSeconds(1.0);
  EXPECT_NEAR(glm::distance(ai.transform().position(), at), 0.0f, 1e-3f);
}

TEST_F(TrapDoorTest, WinnersGrowToTwiceTheirSizeOverTheirTime) {
  TrapDoorPlayerController& player = Player({0, 0, 0});
  TrapDoorAiController& ai = Ai({3, 0, 0});
  w.Step();
  player.OnWin();
  ai.OnWin();
  EXPECT_TRUE(player.hasWon);
  w.StepSeconds(TrapDoorPlayerController::scaleUpDur / 2);
  for (const platform::Component* c : {static_cast<platform::Component*>(&player), static_cast<platform::Component*>(&ai)}) {
    EXPECT_GT(c->transform().localScale().x, 1.2f);
    EXPECT_LT(c->transform().localScale().x, 1.95f);
  }
  w.StepSeconds(TrapDoorPlayerController::scaleUpDur / 2 + 0.05);
  EXPECT_NEAR(glm::distance(player.transform().localScale(), Vec3(2)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(ai.transform().localScale(), Vec3(2)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace trapdoor_test
