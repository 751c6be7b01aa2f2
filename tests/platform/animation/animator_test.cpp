/*
 * Drives an Animator that has no clips or state graph and checks what it keeps: the clock of the
 * current state, triggers waiting to be consumed, and named parameters. The state clock moves as
 * the world steps, scaled by both the world's time scale and the animator's speed. The record of
 * the last trigger is separate from the set of waiting ones.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace {

using platform::Animator;
using testing_support::TestWorld;

TEST(Animator, PlayRestartsTheStateClockAtItsSpeed) {
  TestWorld w;
  auto& animator = w->CreateObject("runner").AddComponent<Animator>();
  animator.Play("Idle");
  w.StepSeconds(1);
  EXPECT_NEAR(animator.stateTime(), 1.0f, 1e-3f);

  animator.speed = 2;
  animator.Play("Run");
  w->SetTimeScale(0.5f);  // game time: half a second per second
  // One second of stepping is 0.5 s of game time, doubled by the speed to 1.0 s of state time.
  w.StepSeconds(1);
  EXPECT_EQ(animator.currentState(), "Run");
  EXPECT_NEAR(animator.stateTime(), 1.0f, 1e-3f);

  animator.Play("Run");  // the same state again starts over
  EXPECT_EQ(animator.stateTime(), 0.0f);
  EXPECT_EQ(animator.playedStates(), (std::vector<std::string>{"Idle", "Run", "Run"}));

  // On an inactive object the state clock stands still.
  animator.gameObject().SetActive(false);
  w.StepSeconds(1);
  EXPECT_EQ(animator.stateTime(), 0.0f);
}

TEST(Animator, TriggersStayUntilConsumedAndRecordTheLastOne) {
  TestWorld w;
  auto& animator = w->CreateObject("player").AddComponent<Animator>();
  w.StepSeconds(0.5);
  animator.SetTrigger("Jump");
  animator.SetTrigger("Wave");
  w.StepSeconds(1);
  EXPECT_TRUE(animator.IsTriggerSet("Jump"));
  EXPECT_EQ(animator.lastTrigger(), "Wave");
  // This is the time at which "Wave" was set, not the 1.5 s the world has reached since.
  EXPECT_NEAR(animator.lastTriggerTime(), 0.5, 1e-3);

  // Consuming reports whether the trigger was waiting and clears it, so one trigger can be acted
  // on just once.
  EXPECT_TRUE(animator.ConsumeTrigger("Jump"));
  EXPECT_FALSE(animator.ConsumeTrigger("Jump"));
  EXPECT_FALSE(animator.IsTriggerSet("Jump"));
  animator.ResetTrigger("Wave");
  EXPECT_FALSE(animator.IsTriggerSet("Wave"));
  EXPECT_EQ(animator.lastTrigger(), "Wave");  // the record outlives the trigger

  // The same trigger twice still shows as two.
  const long before = animator.triggerCount();
  // The second call finds the trigger already set, so IsTriggerSet could not tell them apart. The
  // count can.
  animator.SetTrigger("Wave");
  animator.SetTrigger("Wave");
  EXPECT_EQ(animator.triggerCount(), before + 2);
}

TEST(Animator, ParametersDefaultToFalseAndZero) {
  TestWorld w;
  auto& animator = w->CreateObject("player").AddComponent<Animator>();
  EXPECT_FALSE(animator.GetBool("Grounded"));
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  animator.SetBool("Grounded", true);
  animator.SetFloat("Speed", 3.5f);
  // A parameter stored as false reads the same as one never stored.
  animator.SetBool("Other", false);
  EXPECT_TRUE(animator.GetBool("Grounded"));
  EXPECT_FALSE(animator.GetBool("Other"));
  EXPECT_EQ(animator.GetFloat("Speed"), 3.5f);
  animator.SetBool("Grounded", false);
  EXPECT_FALSE(animator.GetBool("Grounded"));
}

}  // namespace
