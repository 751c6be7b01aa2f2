/*
 * Exercises the wind-up flyers, both player and AI, spawned from their real templates onto a bare
 * tagged floor: the wind-up effects, thrust, landing, float trigger and AI answers. A test spawns
 * a flyer, steps once, sets scores or queues random draws, then calls the flyer's own entry point
 * and steps the world to watch the outcome. Queued draws are used up in order, so they must be
 * queued before the call that draws them and in the sequence the flyer asks for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "levels/windup/wind_up_ai_controller.h"
#include "levels/windup/wind_up_player_controller.h"
#include "levels/windup/wind_up_scoreboard_behavior.h"
#include "levels/windup/wind_up_scoreboard_slot.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "progression/quest_manager.h"
#include "questions/question_manager.h"
#include "scenes/scene_catalog.h"
#include "scenes/windup_scenes.h"
#include "state/dip.h"
#include "support/test_world.h"

namespace {

using platform::Vec3;
using quizdown::WindUpAiController;
using quizdown::WindUpFlyer;
using quizdown::WindUpPlayerController;

// The real flyer templates on a plain floor, with the starting line at the origin.
class WindUpFlyerTest : public ::testing::Test {
 protected:
  // The statics are reset because they outlive a test's world. The floor box is 1 thick and
  // centred at y = -0.5, so its top lies at y = 0. Along z it is 200 long around 50 and reaches
  // from -50 to 150, which leaves most of it ahead of the start.
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    quizdown::DIP::Player::playerName = "ME";
    platform::GameObject& floor = w->CreateObject("Floor");
    // Landing is recognised by the floor's tag, so an untagged box would hold the flyer up without
    // ever counting as ground.
    floor.SetTag(WindUpFlyer::floorTag);
    floor.transform().SetPosition({0, -0.5f, 50});
    floor.AddComponent<platform::BoxCollider>().size = {20, 1, 200};
    start_ = &w->CreateObject("Starting Line").transform();
  }

  // T must be a component of the named template, because the lookup is dereferenced directly. The
  // starting block is assigned before the caller's first Step, so the flyer has it from its first
  // frame.
  template <typename T>
  T& Flyer(const char* templateName, Vec3 at = Vec3(0)) {
    platform::GameObject* go = w->Spawn(templateName, at);
    T& flyer = *go->GetComponent<T>();
    flyer.startingBlock = start_;
    return flyer;
  }
  WindUpPlayerController& Player(Vec3 at = Vec3(0)) { return Flyer<WindUpPlayerController>(scenes::kWindUpPlayerFlyer, at); }

  // One scoreboard row, for flyers that post their landing.
  quizdown::WindUpScoreboardSlot& Scoreboard() {
    platform::GameObject& board = w->CreateObject("Scoreboard");
    auto& behavior = board.AddComponent<quizdown::WindUpScoreboardBehavior>();
    platform::GameObject& row = w->CreateObject("Row", &board.transform());
    auto& slot = row.AddComponent<quizdown::WindUpScoreboardSlot>();
    slot.tDistance = &w->CreateObject("Distance", &row.transform()).AddComponent<platform::Text>();
    // The row is added to the list by hand, since this board is built in code and not taken from a
    // scene.
    behavior.slots.emplace_back(&slot);
    return slot;
  }

  // Counts from the creation of the world, as nothing in these tests clears the record.
  int Haptics(platform::HapticKind kind) {
    const auto& played = w.haptics().played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [kind](const auto& r) { return r.kind == kind; }));
  }

  testing_support::TestWorld w{scenes::RegisterAll};
  // Points at an object the world owns, so it is valid only as long as w is.
  platform::Transform* start_ = nullptr;
};

TEST_F(WindUpFlyerTest, EachWindUpSpinsThePropellerSwellsTheHatAndGrowsTheChargeAndTheBody) {
  WindUpPlayerController& flyer = Player();
  w.Step();
  // The resting scale is read before the first wind-up, so that each swell and each return can be
  // measured against it.
  const Vec3 hatScale = flyer.hat->localScale();
  // The nine turns of a wind-up: from 3600 to 0 degrees taken the short way round.
  EXPECT_FLOAT_EQ(platform::Tweens::ShortestTurn({0, 3600, 0}, {0, 0, 0}).y, -3240.0f);

  struct Step {
    int score;
    float charge;  // the charge's scale after the wind-up: the first only starts it
  };
  // The expected charge grows by 0.25 for each point gained since the previous wind-up: from score
  // 1 to 3 it goes up 0.5 to 1.5, and from 3 to 4 another 0.25 to 1.75.
  const Step steps[] = {{1, 1.0f}, {3, 1.5f}, {4, 1.75f}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("wind-up " + std::to_string(i + 1));
    // The score has to be set before the call, because the charge is checked right after it, with
    // no frame in between.
    flyer.levelScore = steps[i].score;
    flyer.WindUpHat();
    EXPECT_TRUE(flyer.chargeParticle->IsPlaying());
    EXPECT_TRUE(flyer.twistParticle->IsPlaying());
    EXPECT_NEAR(flyer.chargeParticle->transform().localScale().x, steps[i].charge, 1e-5f);
    w.StepSeconds(0.3);
    EXPECT_GT(flyer.hat->localScale().x, hatScale.x * 1.2f);  // swelling
    EXPECT_GT(std::abs(flyer.hatPropeller->localEulerAngles().y), 1.0f);  // spinning
    // Two seconds after the wind-up all its motion has to be over, so the next pass starts from
    // rest.
    w.StepSeconds(1.7);
    // The body keeps its growth, 1.2, 1.4 and then 1.6, while the hat's local scale returns to
    // where it began and does not build up.
    EXPECT_NEAR(flyer.transform().localScale().x, 1 + 0.2f * static_cast<float>(i + 1), 1e-4f);
    EXPECT_NEAR(flyer.hat->localScale().x, hatScale.x, 1e-4f);
    const float rest = flyer.hatPropeller->localEulerAngles().y;
    // Angles wrap at 360, so a propeller resting at 359.995 degrees is only 0.005 from zero; the
    // smaller of the two distances is compared.
    EXPECT_NEAR(std::min(rest, 360 - rest), 0.0f, 0.01f);
  }
}

struct FactorCase {
  int score;
  float draw;  // every multiplier draw
  // The expected result after clamping. Five draws of 0.9 add up to 4.5, and over the standard 3
  // that gives 1.5. Twenty of 1.25 give 8.33, cut to 3, and a single 0.8 gives 0.27, raised to
  // 0.3.
  float factor;
};

class FlightFactor : public WindUpFlyerTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(FlightFactor, ThePeakThrustAndHoldFollowTheClampedMultipliedScore) {
  const FactorCase& c = GetParam();
  WindUpPlayerController& flyer = Player();
  w.Step();
  flyer.levelScore = c.score;
  // One draw is queued for each point of score, so a score of 0 queues none and has to end at the
  // lower clamp.
  for (int i = 0; i < c.score; ++i) w.random().QueueFloat(c.draw);
  flyer.TakeOff();
  // Floor detection switches on at the end of the ascent, which makes it the mark for the moment
  // of peak thrust.
  ASSERT_TRUE(w.StepUntil([&] { return flyer.detectFloor; }, 600));
  EXPECT_NEAR(flyer.forwardAcceleration, c.factor * flyer.standardMaxForwardAcceleration, 1e-3f);
  EXPECT_FLOAT_EQ(flyer.upAcceleration, flyer.maxUpAcceleration);
  // The charge shrinks away over the hold, k times the standard hold, and then the descent begins.
  const double holdStart = w->time().time;
  ASSERT_TRUE(w.StepUntil([&] { return flyer.upAcceleration < flyer.maxUpAcceleration; }, 2000));
  // Both ends of the hold are seen only at frame boundaries, hence a tolerance of two and a half
  // frames, about 0.04 s.
  EXPECT_NEAR(w->time().time - holdStart, c.factor * flyer.standardHoldTime, 2.5 / 60);
}

// The scene's standard score is 3 and the factor runs from 0.3 to 3.
INSTANTIATE_TEST_SUITE_P(Scores, FlightFactor,
                         ::testing::Values(FactorCase{0, 1.0f, 0.3f}, FactorCase{1, 0.8f, 0.3f}, FactorCase{3, 1.0f, 1.0f},
                                           FactorCase{5, 0.9f, 1.5f}, FactorCase{20, 1.25f, 3.0f}),
                         [](const auto& info) { return "score" + std::to_string(info.param.score); });

TEST_F(WindUpFlyerTest, ThrustIsTheVectorTimesTheStepAppliedAsAnAcceleration) {
  // Spawned 20 units up so that no floor contact can disturb the velocity during the measured
  // step.
  WindUpPlayerController& flyer = Player({0, 20, 0});
  w.Step();
  // The flying state is set directly, without TakeOff, so that no ascent sequence changes the two
  // accelerations.
  flyer.isFlying = true;
  flyer.upAcceleration = 700;
  flyer.forwardAcceleration = 100;
  const Vec3 before = flyer.rb->velocity;
  const float dt = w->time().fixedDeltaTime;
  w.Step(1, dt);  // exactly one physics step
  const Vec3 change = flyer.rb->velocity - before;
  // The step enters twice: once in the thrust vector and once when the physics integrates it. With
  // a step of 0.02 s, 700 would add 0.28 and gravity take away 0.196, a net gain of 0.084. Mass
  // plays no part.
  EXPECT_NEAR(change.y, 700 * dt * dt - 9.81f * dt, 1e-4f);
  EXPECT_NEAR(change.z, 100 * dt * dt, 1e-5f);
}

TEST_F(WindUpFlyerTest, OnlyAFloorContactAfterTheAscentLandsAndPostsTheDistance) {
  quizdown::WindUpScoreboardSlot& row = Scoreboard();
  auto& quests = w->CreateObject("Quests").AddComponent<quizdown::QuestManager>();
  auto quest = std::make_shared<quizdown::Quest>();
  quest->unit = quizdown::Quest::Unit::METERS_WINDUP;
  // The quota is far beyond the 150 units of floor ahead, so this flight cannot complete the
  // quest.
  quest->quota = 100000;
  quests.allQuests.push_back(quest);
  // Dropped from a little height, it meets the floor early in its ascent: that is no landing.
  WindUpPlayerController& flyer = Player({0, 0.4f, 0});
  w.Step();
  flyer.levelScore = 4;
  for (int i = 0; i < 4; ++i) w.random().QueueFloat(1.0f);
  flyer.TakeOff();
  // Free fall from 0.4 takes about 0.29 s, so 0.6 s leaves room for the early contact that must be
  // ignored.
  w.StepSeconds(0.6);
  EXPECT_TRUE(flyer.isFlying);
  EXPECT_FALSE(flyer.hasLanded());
  EXPECT_FALSE(row.isPosted);

  ASSERT_TRUE(w.StepUntil([&] { return flyer.hasLanded(); }, 60 * 15));
  EXPECT_FALSE(flyer.isFlying);
  EXPECT_EQ(flyer.rb->velocity, Vec3(0));
  EXPECT_EQ(flyer.animator->lastTrigger(), "land");
  EXPECT_EQ(Haptics(platform::HapticKind::MediumImpact), 1);
  const float distance = flyer.GetDistance();
  EXPECT_GT(distance, 5.0f);
  EXPECT_TRUE(row.isPosted);
  EXPECT_EQ(row.tDistance->text, platform::FormatF2(distance) + "<size=24>m</size>");
  // The scoreboard shows the formatted distance, but the quest counts whole metres to the nearest:
  // 12.6 would add 13.
  EXPECT_EQ(quest->progress, static_cast<int>(std::lround(distance)));
}

TEST_F(WindUpFlyerTest, TheFloatTriggerComesAfter1point9RealSecondsWhateverTheTimeScale) {
  WindUpPlayerController& flyer = Player();
  w.Step();
  w->SetTimeScale(0.5f);
  flyer.TakeOff();
  EXPECT_EQ(flyer.animator->currentState(), "Pre-Float");
  // The two waits bracket the 1.9 s, ending at 1.85 and 1.95. At half speed only about 0.98 s of
  // game time has passed by then, so a delay in scaled time would leave the trigger unset.
  w.StepSeconds(1.85);
  EXPECT_FALSE(flyer.animator->IsTriggerSet("float"));
  w.StepSeconds(0.1);
  EXPECT_TRUE(flyer.animator->IsTriggerSet("float"));
}

struct OddsCase {
  int difficulty;
  int roll;
  bool right;
};

class AiOdds : public WindUpFlyerTest, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(AiOdds, TheRollAgainstTheDifficultysThresholdDecidesEachAnswer) {
  const OddsCase& c = GetParam();
  auto& bank = w->CreateObject("Question Manager").AddComponent<quizdown::QuestionManager>();
  auto question = std::make_shared<quizdown::Question>();
  question->question = "?";
  question->answers = {"a", "b", "c", "d"};
  question->difficulty = c.difficulty;
  WindUpAiController& ai = Flyer<WindUpAiController>(scenes::kWindUpAiFlyer);
  w.Step();
  // The same question is listed twice because the AI draws another after answering, and that draw
  // needs something to pick.
  bank.availableQuestions_mc = {question, question};
  // The integers are taken in the order question, roll, next question. Queued in another order,
  // the roll would be used as a question index.
  w.random().QueueInt(0);       // the question drawn
  w.random().QueueFloat(5.0f);  // seconds of thought
  w.random().QueueInt(c.roll);
  w.random().QueueInt(0);       // the next question
  ai.StartRound();
  EXPECT_EQ(ai.animator->currentState(), "Think");
  // Checks at 4.9 s and 5.1 s enclose the queued 5 seconds of thought, so the answer may come
  // neither early nor late.
  w.StepSeconds(4.9);
  EXPECT_EQ(ai.levelScore, 0);
  w.StepSeconds(0.2);
  EXPECT_EQ(ai.levelScore, c.right ? c.difficulty : 0);
  // Entry 0 is the thinking state, so entry 1 is the reaction; at() throws if the AI has not
  // reacted.
  EXPECT_EQ(ai.animator->playedStates().at(1), c.right ? "Yes" : "No");
}

// Each pair straddles a threshold: the last roll that is still right is 37 for difficulty 1, 27
// for 2 and 13 for 3, and one higher is wrong.
INSTANTIATE_TEST_SUITE_P(Thresholds, AiOdds,
                         ::testing::Values(OddsCase{1, 37, true}, OddsCase{1, 38, false}, OddsCase{2, 27, true},
                                           OddsCase{2, 28, false}, OddsCase{3, 13, true}, OddsCase{3, 14, false}),
                         [](const auto& info) {
                           return "difficulty" + std::to_string(info.param.difficulty) + "roll" + std::to_string(info.param.roll);
                         });

TEST_F(WindUpFlyerTest, AnAiWhoseThoughtEndsAfterTimeUpDoesNotAnswer) {
  auto& bank = w->CreateObject("Question Manager").AddComponent<quizdown::QuestionManager>();
  auto question = std::make_shared<quizdown::Question>();
  question->answers = {"a", "b", "c", "d"};
  WindUpAiController& ai = Flyer<WindUpAiController>(scenes::kWindUpAiFlyer);
  w.Step();
  bank.availableQuestions_mc = {question};
  w.random().QueueInt(0);
  w.random().QueueFloat(5.0f);
  // No roll is queued, because an AI stopped in time must not get as far as drawing one.
  ai.StartRound();
  w.StepSeconds(2);
  ai.canAnswer = false;
  // This brings the total to 7 s, two beyond the end of the thought, so a late answer would have
  // shown by now.
  w.StepSeconds(5);
  EXPECT_EQ(ai.levelScore, 0);
  EXPECT_EQ(ai.animator->playedStates().size(), 1u);  // only the thinking
}

}  // namespace
