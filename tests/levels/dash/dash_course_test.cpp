/*
 * Follows a Dash round from the set-up of a door segment, through the doors and over speed
 * surfaces, to the finish line, by stepping a simulated world. A test builds its segment, surfaces
 * and runners, steps until a runner has reached a given z, then reads the state left on runner,
 * door, quests and director. Where a result hangs on chance, the test queues the random draws
 * first, and they must be waiting before the step that uses them. The parameterised suites pin
 * down single draws, and one test checks the odds over many segments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "levels/dash/dash_race.h"
#include "platform/physics/rigidbody.h"
#include "levels/dash/finish.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/world_text.h"
#include "progression/quest_manager.h"
#include "levels/dash/dash_fixture.h"
#include "support/case_name.h"

namespace dash_test {
namespace {

using platform::Vec3;
using quizdown::DashAiController;
using quizdown::DashPlayerController;
using quizdown::DoorsBehavior;
using quizdown::Slower;

// Captions are wrapped with line breaks in place of spaces; turning the breaks back makes a
// caption comparable with its source text.
std::string Unwrapped(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

// ---- segment set-up ----

struct ShuffleCase {
  int doors;
  std::vector<int> entries;    // the draws, one per door
  std::vector<int> answerOf;   // which answer each door then shows
};

class SegmentSetUp : public DashTest, public ::testing::WithParamInterface<ShuffleCase> {};

// Steps a new segment once with known draws and compares each door with the answer the case
// expects there. The floor behind the right answer keeps the door's full width and speed; a floor
// behind a wrong one is narrow and slow.
TEST_P(SegmentSetUp, ShowsTheFirstAnswersOnceEachAndNarrowsEveryWrongFloor) {
  const ShuffleCase& c = GetParam();
  auto question = MakeQuestion(1, "Which of these is the right answer to a rather long question?");
  Bank({question});
  DoorsBehavior& segment = Segment(c.doors);
  QueueSegmentDraws(c.entries);
  w.Step();

  ASSERT_EQ(segment.question, question);
  EXPECT_EQ(Unwrapped(segment.questionText->text), question->question);
  // The doors share a course 12 units wide: 6 units each for two doors, 4 for three, 3 for four.
  const float doorWidth = 12.0f / static_cast<float>(c.doors);
  int right = 0;
  for (int i = 0; i < c.doors; ++i) {
    quizdown::DoorObject& door = *segment.doors[static_cast<size_t>(i)];
    SCOPED_TRACE("door " + std::to_string(i));
    EXPECT_EQ(door.ShownAnswer(), question->answers[static_cast<size_t>(c.answerOf[static_cast<size_t>(i)])]);
    EXPECT_EQ(Unwrapped(door.answer->text), door.ShownAnswer());
    EXPECT_EQ(door.dm.Get(), &segment);
    platform::GameObject& ground = *door.ground;
    auto& surface = *ground.GetComponent<Slower>();
    const auto& box = *ground.GetComponent<platform::BoxCollider>();
    const float floorLength = ground.transform().localScale().z;
    EXPECT_GT(floorLength, 1.0f);
    // Answer 0 of the question is the right one, wherever the shuffle put it.
    if (c.answerOf[static_cast<size_t>(i)] == 0) {
      ++right;
      EXPECT_FLOAT_EQ(surface.slowMultiplier, 1.0f);
      // The width in the world is scale times box size, so the two are checked as a product and
      // either may vary with the number of doors.
      EXPECT_FLOAT_EQ(ground.transform().localScale().x * box.size.x, doorWidth);
    } else {
      // Scale 0.5 times box width 4 makes a floor 2 units wide whatever the number of doors,
      // narrower even than the 3 units of a door among four.
      EXPECT_FLOAT_EQ(surface.slowMultiplier, 0.62f);
      EXPECT_EQ(ground.transform().localScale(), Vec3(0.5f, 1, floorLength));
      EXPECT_EQ(box.size, Vec3(4, 1, 1));
    }
  }
  EXPECT_EQ(right, 1);
}

// A draw is a position among the answers not yet shown, not an answer number. Draws 2, 0, 0 for
// three doors: position 2 of {0, 1, 2} is answer 2, position 0 of {0, 1} is answer 0, and position
// 0 of {1} is answer 1, hence {2, 0, 1}.
INSTANTIATE_TEST_SUITE_P(Shuffles, SegmentSetUp,
                         ::testing::Values(ShuffleCase{2, {0, 0}, {0, 1}}, ShuffleCase{2, {1, 0}, {1, 0}},
                                           ShuffleCase{3, {2, 0, 0}, {2, 0, 1}},
                                           ShuffleCase{4, {0, 0, 0, 0}, {0, 1, 2, 3}},
                                           ShuffleCase{4, {3, 2, 1, 0}, {3, 2, 1, 0}}),
                         [](const ::testing::TestParamInfo<ShuffleCase>& info) {
                           // The draws go into the name because gtest needs unique names within a
                           // suite, and two cases may have the same number of doors.
                           std::string draws;
                           for (int entry : info.param.entries) draws += std::to_string(entry);
                           return testing_support::CaseName({std::to_string(info.param.doors) + "Doors", "Draws", draws});
                         });

struct PadCase {
  // The pad shows for rolls below 90.
  int roll;
  // Lanes are 3 units apart with lane 0 at x 0, so lane -1 stands at x -3 and lane 2 at x 6.
  int lane;
  float z;
  bool shown;
  float x;
};

class SpeedPad : public DashTest, public ::testing::WithParamInterface<PadCase> {};

// Queues the pad's roll, lane and z after the four door draws and reads where the pad went. For a
// hidden pad the position goes unchecked.
TEST_P(SpeedPad, ShowsNineTimesInTenOnALaneNearTheEntry) {
  const PadCase& c = GetParam();
  Bank({MakeQuestion()});
  DoorsBehavior& segment = Segment(4, 62);
  QueueSegmentDraws({0, 0, 0, 0}, c.roll, c.lane, c.z);
  w.Step();
  platform::GameObject& pad = *segment.speederObject;
  EXPECT_EQ(pad.activeSelf(), c.shown);
  if (c.shown) EXPECT_EQ(pad.transform().localPosition(), Vec3(c.x, 0, c.z));
}

// Rolls 89 and 90 sit on either side of the limit, 0 and 99 at the ends of the range; z -2 and 10
// are the ends of the stretch a pad may stand on.
INSTANTIATE_TEST_SUITE_P(Draws, SpeedPad,
                         ::testing::Values(PadCase{0, -1, -2.0f, true, -3}, PadCase{89, 2, 10.0f, true, 6},
                                           PadCase{45, 0, 3.5f, true, 0}, PadCase{90, 0, 0, false, 0},
                                           PadCase{99, 0, 0, false, 0}),
                         [](const ::testing::TestParamInfo<PadCase>& info) {
                           return testing_support::CaseName({"Roll", std::to_string(info.param.roll)});
                         });

TEST_F(DashTest, SpeedPadOddsOverManySegments) {
  // Bare segments: only the pad is placed (no bank, so no question).
  std::vector<DoorsBehavior*> segments;
  // No draws are queued here, so the spread of the results is itself under test.
  for (int i = 0; i < 400; ++i) {
    platform::GameObject& root = w->CreateObject("Segment");
    auto& segment = root.AddComponent<DoorsBehavior>();
    segment.speederObject = &w->CreateObject("Pad", &root.transform());
    segments.push_back(&segment);
  }
  w.Step();
  int hidden = 0;
  std::set<float> xs;
  for (DoorsBehavior* segment : segments) {
    platform::GameObject& pad = *segment->speederObject;
    if (!pad.activeSelf()) {
      ++hidden;
      // Hidden pads count towards the odds but are left out of the check on lanes and z.
      continue;
    }
    const Vec3 p = pad.transform().localPosition();
    xs.insert(p.x);
    EXPECT_GE(p.z, -2.0f);
    EXPECT_LE(p.z, 10.0f);
  }
  // With a chance of 0.1 the expected count is 40 and the standard deviation is the root of 400 x
  // 0.1 x 0.9, which is 6. The limits 20 and 60 lie more than three deviations out.
  EXPECT_GE(hidden, 20);  // one in ten of 400, give or take
  EXPECT_LE(hidden, 60);
  // Equal sets mean that no lane is missing and no other x occurs. Comparing floats exactly works
  // because these are small whole numbers.
  EXPECT_EQ(xs, (std::set<float>{-3, 0, 3, 6}));
}

// ---- passing the doors ----

// A 2-door segment with the right answer on door `rightDoor`, and a quest tracker counting questions.
class DoorPassage : public DashTest {
 protected:
  // Gtest calls just the most derived SetUp, so the base fixture's has to be called by hand. After
  // it come a tracker with one quest for each of three units and a question bank.
  void SetUp() override {
    DashTest::SetUp();
    auto& quests = w->CreateObject("Quests").AddComponent<quizdown::QuestManager>();
    for (auto unit : {quizdown::Quest::Unit::QUESTIONS_ANY, quizdown::Quest::Unit::QUESTIONS_DASH,
                      quizdown::Quest::Unit::MATCHWIN}) {
      auto quest = std::make_shared<quizdown::Quest>();
      // Taken before the push, so the quests are numbered 0, 1, 2 in list order.
      quest->index = static_cast<int>(quests.allQuests.size());
      quest->unit = unit;
      // Far above the one question a test answers, so no quest is completed and progress can be
      // read as a plain count.
      quest->quota = 50;
      quests.allQuests.push_back(quest);
    }
    Bank({MakeQuestion()});
    w.Step();  // the tracker fills its slots with its own draws first
  }

  // Draws 0, 0 leave the answers in order, with the right one on door 0. Draws 1, 0 put answer 1
  // on door 0 and the right answer on door 1.
  DoorsBehavior& SegmentWithRightDoor(int rightDoor) {
    DoorsBehavior& segment = Segment(2);
    QueueSegmentDraws(rightDoor == 0 ? std::vector<int>{0, 0} : std::vector<int>{1, 0});
    w.Step();
    return segment;
  }

  // Gives -1 when no quest has the unit, so a missing quest fails a comparison with 0 instead of
  // passing as no progress.
  int Progress(quizdown::Quest::Unit unit) {
    for (const auto& quest : quizdown::QuestManager::Instance->allQuests)
      if (quest->unit == unit) return quest->progress;
    return -1;
  }
  int Haptics(platform::HapticKind kind) {
    const auto& played = w.haptics().played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [kind](const auto& r) { return r.kind == kind; }));
  }
  // A player runner in the lane of `door`, started a little before the doors.
  DashPlayerController& PlayerAt(const DoorsBehavior& segment, int door) {
    // The lane is read from the door itself, so the helper holds for any door width.
    const float x = segment.doors[static_cast<size_t>(door)]->transform().position().x;
    DashPlayerController& player = Player({x, 0, scenes::dash::kSegmentDoorZ - 2});
    w.Step();
    player.StartRound();
    return player;
  }
};

// A right answer has to set off several things together: one haptic, the good text, the question
// panel's closing, quest progress, a growth step, particles and the opening door. The first checks
// are made 1 unit past the doors, the rest after a wait in which door and particles come to an
// end.
TEST_F(DoorPassage, PlayerThroughTheRightDoor) {
  DoorsBehavior& segment = SegmentWithRightDoor(1);
  DashPlayerController& player = PlayerAt(segment, 1);
  quizdown::DoorObject& door = *segment.doors[1];
  ASSERT_TRUE(RunUntilZ(player, scenes::dash::kSegmentDoorZ + 1));

  EXPECT_EQ(Haptics(platform::HapticKind::RigidImpact), 1);
  EXPECT_TRUE(segment.goodText->activeSelf());
  EXPECT_FALSE(segment.badText->activeSelf());
  // The text's parent is the panel, so this checks that the whole question has gone from the
  // screen.
  EXPECT_FALSE(segment.questionText->transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(Progress(quizdown::Quest::Unit::QUESTIONS_ANY), 1);
  EXPECT_EQ(Progress(quizdown::Quest::Unit::QUESTIONS_DASH), 1);
  // One right answer counts for both question quests but is not a won match.
  EXPECT_EQ(Progress(quizdown::Quest::Unit::MATCHWIN), 0);
  // A right door adds one size step of 0.2 to the starting size of 1.
  EXPECT_FLOAT_EQ(player.currentScaleAmount, 1.2f);
  EXPECT_TRUE(player.psHappy->IsPlaying());
  EXPECT_TRUE(door.isOpened);
  EXPECT_EQ(door.animator->currentState(), "DoorAnim");
  // The right floor keeps full speed.
  EXPECT_FLOAT_EQ(player.speedMultiplier, 1.0f);

  w.StepSeconds(3.6);
  EXPECT_FALSE(door.isOpened);
  EXPECT_FALSE(player.psHappy->IsPlaying());
  // The amount was 1.2 just past the door; the transform itself is read after the wait, when the
  // growth has had time to show.
  EXPECT_FLOAT_EQ(player.transform().localScale().x, 1.2f);
}

// The counterpart of the right-door test: the door opens all the same, but there is no haptic and
// no quest progress, and the floor behind it slows the runner until its far end.
TEST_F(DoorPassage, PlayerThroughAWrongDoorSlowsOnItsNarrowFloor) {
  DoorsBehavior& segment = SegmentWithRightDoor(1);
  DashPlayerController& player = PlayerAt(segment, 0);
  ASSERT_TRUE(RunUntilZ(player, scenes::dash::kSegmentDoorZ + 1));

  EXPECT_TRUE(segment.badText->activeSelf());
  EXPECT_FALSE(segment.goodText->activeSelf());
  EXPECT_FALSE(segment.questionText->transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(Haptics(platform::HapticKind::RigidImpact), 0);
  EXPECT_EQ(Progress(quizdown::Quest::Unit::QUESTIONS_ANY), 0);
  EXPECT_EQ(Progress(quizdown::Quest::Unit::QUESTIONS_DASH), 0);
  EXPECT_TRUE(segment.doors[0]->isOpened);

  // On the narrowed floor: 62 % speed on tiptoe; at size 1 it does not shrink.
  EXPECT_FLOAT_EQ(player.speedMultiplier, 0.62f);
  EXPECT_FLOAT_EQ(player.animator->speed, 0.62f);
  EXPECT_TRUE(player.animator->GetBool("tiptoe"));
  EXPECT_TRUE(player.psAngry->IsPlaying());
  // Measures the ground really covered in one second, so a multiplier that was stored but not
  // applied to the movement would fail. The 0.2 allows for the length of a step.
  const float z0 = player.transform().position().z;
  w.StepSeconds(1.0);
  EXPECT_NEAR(player.transform().position().z - z0, 0.62f * player.zMovementSpeed, 0.2f);
  EXPECT_FLOAT_EQ(player.currentScaleAmount, 1.0f);

  // Off its far end, full speed again.
  ASSERT_TRUE(RunUntilZ(player, scenes::dash::kSegmentDoorZ + scenes::dash::kDoorFloorLength + 1));
  EXPECT_FLOAT_EQ(player.speedMultiplier, 1.0f);
  EXPECT_FALSE(player.animator->GetBool("tiptoe"));
  EXPECT_FALSE(player.psAngry->IsPlaying());
}

// An AI chooses its door through two queued draws, a thinking time and a roll. It grows like the
// player on a right answer, yet the door, the texts, the haptic and the quests must stay as they
// were.
TEST_F(DoorPassage, AiIsAskedOnEntryAndPassesWithoutOpeningTheDoor) {
  DoorsBehavior& segment = SegmentWithRightDoor(0);
  const float x = segment.doors[0]->transform().position().x;
  DashAiController& ai = Ai({x, 0, -1});
  w.Step();
  // Its answer: thinks 0.5 s, then rolls 10 (right at difficulty 1).
  w.random().QueueFloat(0.5f);
  w.random().QueueInt(10);
  ai.StartRound();
  // 0.7 s leaves 0.2 s beyond the queued thinking time, so the choice has been made by now.
  w.StepSeconds(0.7);
  ASSERT_TRUE(ai.targetTransform);
  EXPECT_EQ(ai.targetTransform.Get(), &segment.doors[0]->transform());

  ASSERT_TRUE(RunUntilZ(ai, scenes::dash::kSegmentDoorZ + 1));
  EXPECT_FLOAT_EQ(ai.currentScaleAmount, 1.2f);
  EXPECT_FALSE(segment.doors[0]->isOpened);
  // An empty state name shows that no door animation was started, not just that the door is shut
  // again.
  EXPECT_TRUE(segment.doors[0]->animator->currentState().empty());
  // The player's feedback and the panel are the player's alone.
  EXPECT_FALSE(segment.goodText->activeSelf());
  EXPECT_TRUE(segment.questionText->transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(Haptics(platform::HapticKind::RigidImpact), 0);
  EXPECT_EQ(Progress(quizdown::Quest::Unit::QUESTIONS_ANY), 0);
  // Kept to the middle of its floor, which it may not leave.
  ASSERT_TRUE(RunUntilZ(ai, scenes::dash::kSegmentDoorZ + 3));
  // The AI started in line with the door's centre, so steering to the middle of the floor must
  // leave its x unchanged.
  EXPECT_FLOAT_EQ(ai.transform().position().x, x);
}

// ---- speed surfaces ----

struct SurfaceCase {
  float multiplier;
  bool tiptoe;
  bool dashEffect;
};

class SpeedSurface : public DashTest, public ::testing::WithParamInterface<SurfaceCase> {};

// Sends a player and an AI side by side through one trigger volume and checks both inside it and
// beyond it. Multiplier, animation speed, canMove and tiptoe must follow the surface and then
// return to their defaults; size and dash effect are checked on the player.
TEST_P(SpeedSurface, RunnerTakesItsMultiplierAndLosesItOnLeaving) {
  const SurfaceCase& c = GetParam();
  Floor(-5, 40);
  platform::GameObject& volume = Volume("Untagged", 10);
  auto& surface = volume.AddComponent<Slower>();
  surface.slowMultiplier = c.multiplier;
  // Differs from the runners' default, so the test sees the flag being taken over and given back.
  surface.canMove = false;
  DashPlayerController& player = Player({0, 0, 0});
  DashAiController& ai = Ai({3, 0, 0});
  w.Step();
  player.currentScaleAmount = 1.2f;  // one step up, so a slowing surface shrinks it back
  player.StartRound();
  ai.StartRound();
  ASSERT_TRUE(RunUntilZ(player, 10));
  w.Step(2);
  // The casts are needed because a braced list must have one element type, and the two controllers
  // are different classes.
  for (quizdown::DashRunner* runner : {static_cast<quizdown::DashRunner*>(&player), static_cast<quizdown::DashRunner*>(&ai)}) {
    EXPECT_FLOAT_EQ(runner->speedMultiplier, c.multiplier);
    EXPECT_FLOAT_EQ(runner->animator->speed, c.multiplier);
    EXPECT_FALSE(runner->canMove);
    EXPECT_EQ(runner->animator->GetBool("tiptoe"), c.tiptoe);
  }
  // A slowing surface takes one size step of 0.2 away, 1.2 to 1.0; the others leave the size
  // alone.
  EXPECT_FLOAT_EQ(player.currentScaleAmount, c.tiptoe ? 1.0f : 1.2f);
  EXPECT_EQ(player.dashEffect->activeSelf(), c.dashEffect);
  // Entering a trigger, unlike touching a floor, does not steer the AI.
  EXPECT_FALSE(ai.targetTransform);

  ASSERT_TRUE(RunUntilZ(player, 12));
  ASSERT_TRUE(RunUntilZ(ai, 12));
  w.Step(2);
  for (quizdown::DashRunner* runner : {static_cast<quizdown::DashRunner*>(&player), static_cast<quizdown::DashRunner*>(&ai)}) {
    EXPECT_FLOAT_EQ(runner->speedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(runner->animator->speed, 1.0f);
    EXPECT_TRUE(runner->canMove);
    EXPECT_FALSE(runner->animator->GetBool("tiptoe"));
  }
  EXPECT_FALSE(player.dashEffect->activeSelf());
}

// Only 0.62, below full speed, gives tiptoe. 1.25 is faster than normal yet shows no dash effect,
// while 1.6 does, so being faster than 1 is not enough for it.
INSTANTIATE_TEST_SUITE_P(Multipliers, SpeedSurface,
                         ::testing::Values(SurfaceCase{1.0f, false, false}, SurfaceCase{0.62f, true, false},
                                           SurfaceCase{1.6f, false, true}, SurfaceCase{1.25f, false, false}),
                         [](const ::testing::TestParamInfo<SurfaceCase>& info) {
                           return testing_support::CaseName({"Times", testing_support::NumberName(info.param.multiplier)});
                         });

// Here the surface is a solid floor and not a trigger. With a box of unit size the strip covers x
// 0.5 to 3.5 and z 5 to 25, so it takes over where the first floor ends, and the AI at x 1.2 comes
// onto it off centre. Its top lies at y 0, level with the runner.
TEST_F(DashTest, AiOnAFloorItMayNotLeaveSteersToItsMiddle) {
  Floor(-5, 5);
  platform::GameObject& strip = w->CreateObject("Strip");
  strip.transform().SetPosition({2, -0.5f, 15});
  strip.transform().SetLocalScale({3, 1, 20});
  strip.AddComponent<platform::BoxCollider>();
  auto& surface = strip.AddComponent<Slower>();
  surface.canMove = false;
  DashAiController& ai = Ai({1.2f, 0, 3});
  w.Step();
  ai.StartRound();
  ASSERT_TRUE(RunUntilZ(ai, 6));
  ASSERT_TRUE(ai.targetTransform);
  EXPECT_EQ(ai.targetTransform.Get(), &strip.transform());
  ASSERT_TRUE(RunUntilZ(ai, 10));
  // By z 10 the sideways move is over and has ended on the strip's centre, without overshoot.
  EXPECT_FLOAT_EQ(ai.transform().position().x, 2.0f);
}

// ---- the finish line ----

// A director without segments: the finish stands at 6.725, and the race is the test's runners.
class FinishLine : public DashTest {
 protected:
  // Sets up the race in the order it needs: runners first, then the race's references to them,
  // then the director, whose first step must place the finish. It returns void because gtest's
  // ASSERT macros leave the function they stand in.
  void Build(float playerZ, const std::vector<float>& aiZ) {
    auto& race = w->CreateObject("Race").AddComponent<quizdown::DashRace>();
    Floor(-20, 20);
    player = &Player({0, 0, playerZ});
    race.dashPlayer = player;
    for (size_t i = 0; i < aiZ.size(); ++i) {
      // Puts the AIs 1.5 units apart: x -3, -1.5 and 0 for three of them.
      ais.push_back(&Ai({static_cast<float>(i) * 1.5f - 3, 0, aiZ[i]}));
      race.dashAis.emplace_back(ais.back());
    }
    auto& director = w->CreateObject("Director").AddComponent<quizdown::GameManager>();
    director.levelType = quizdown::LevelType::DASH;
    director.levelKind = &race;
    // With no questions there are no segments, so the finish stands just the fixed gap from the
    // origin.
    director.howManyQuestionsPerRound = 0;
    director.dashFinishPrefab = {scenes::dash::kFinishLine};
    w.Step();
    finish = w->FindObjectOfType<quizdown::Finish>();
    ASSERT_NE(finish, nullptr);
    ASSERT_FLOAT_EQ(finish->transform().position().z, quizdown::GameManager::dashFinishGap);
    w.StepSeconds(quizdown::GameManager::introDur + 0.05);  // the race starts after the intro
    ASSERT_TRUE(player->hasStarted);
  }
  quizdown::GameManager& Director() { return *quizdown::GameManager::Instance; }

  // These pointers are borrowed: the objects were created in the world and belong to it.
  DashPlayerController* player = nullptr;
  std::vector<DashAiController*> ais;
  quizdown::Finish* finish = nullptr;
};

// The player has 12.725 units to run and the slowest AI 5.725, so the three AIs arrive first. Two
// arrivals leave the round open; the third ends it and the player loses.
TEST_F(FinishLine, ThirdAiAcrossBeatsAPlayerStillRunning) {
  Build(-6, {2, 1.5f, 1});
  const float line = finish->transform().position().z;
  ASSERT_TRUE(w.StepUntil([&] { return finish->howManyAisHaveFinished == 2; }, 600));
  EXPECT_FALSE(Director().isPaused);
  ASSERT_TRUE(w.StepUntil([&] { return finish->howManyAisHaveFinished == 3; }, 600));
  EXPECT_TRUE(Director().isPaused);
  EXPECT_FALSE(Director().playerHasQualifiedThisRound);
  EXPECT_TRUE(player->hasLost);
  EXPECT_EQ(player->animator->currentState(), "Defeat");
  // Taken when the round ends and compared a second later, to show that a beaten player no longer
  // moves.
  const float stoppedAt = player->transform().position().z;
  w.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(player->transform().position().z, stoppedAt);

  // Each AI celebrates and stops a moment past the line, no later than 0.45 s after crossing.
  for (DashAiController* ai : ais) {
    EXPECT_EQ(ai->animator->currentState(), "Victory");
    EXPECT_FLOAT_EQ(ai->speedMultiplier, 0.0f);
    EXPECT_GT(ai->transform().position().z, line);
    // The bound allows 0.45 s at 8 units a second, 3.6 units, and 0.5 more at either end: 4.6
    // units past the line.
    EXPECT_LT(ai->transform().position().z, line + 0.5f + 0.45f * 8 + 0.5f);
  }
}

// The player has 7.725 units to run and the nearest AI 12.725, so the player crosses first. The
// test then runs on until the three AIs are in, since a full count of them would otherwise mean
// defeat.
TEST_F(FinishLine, PlayerAcrossFirstStopsAtOnceAndQualifies) {
  Build(-1, {-6, -7, -8});
  const float line = finish->transform().position().z;
  // A multiplier of 0 is the sign that the finish has stopped the player.
  ASSERT_TRUE(w.StepUntil([&] { return player->speedMultiplier == 0; }, 600));
  EXPECT_TRUE(Director().playerHasQualifiedThisRound);
  EXPECT_EQ(player->animator->currentState(), "Victory");
  for (auto& cannon : finish->confettiCannons) EXPECT_TRUE(cannon->IsPlaying());
  const float stoppedAt = player->transform().position().z;
  EXPECT_LT(stoppedAt, line + 1);
  // The AIs that cross after it do not undo the result.
  ASSERT_TRUE(w.StepUntil([&] { return finish->howManyAisHaveFinished == 3; }, 600));
  EXPECT_TRUE(Director().playerHasQualifiedThisRound);
  EXPECT_FLOAT_EQ(player->transform().position().z, stoppedAt);
  EXPECT_FALSE(player->hasLost);
}

// The gap-jump runners share the line through its two small interfaces.
class FakeGapJumpPlayer : public platform::Component, public quizdown::GapJumpFinishPlayer {
 public:
  // A count and not a flag, so being told twice would show.
  int finished = 0;
  void FinishedLevel() override { ++finished; }
};
class FakeGapJumpAi : public platform::Component, public quizdown::GapJumpFinishAi {
 public:
  // Starts above 0, so the finish line's later stop can be told from the initial value.
  float movementSpeed = 5;
  platform::Animator* FinishAnimator() override { return gameObject().GetComponent<platform::Animator>(); }
  void SetMovementSpeed(float speed) override { movementSpeed = speed; }
};

// Fakes tagged as player and AI are moved into the line, to check that it reaches runners through
// the interfaces without the Dash controllers. The player is told at once; the AI is counted at
// once and stopped later.
TEST_F(DashTest, FinishLineServesTheGapJumpRunners) {
  platform::GameObject* line = w->Spawn(scenes::dash::kFinishLine, {0, 0, 0});
  auto& finish = *line->GetComponent<quizdown::Finish>();
  auto runner = [&](const std::string& tag, float x) -> platform::GameObject& {
    platform::GameObject& go = w->CreateObject(tag);
    go.SetTag(tag);
    go.transform().SetPosition({x, 0.5f, -3});
    // There is no floor here, so gravity would pull the runners away from the line's height.
    go.AddComponent<platform::Rigidbody>().useGravity = false;
    go.AddComponent<platform::BoxCollider>();
    go.AddComponent<platform::Animator>();
    return go;
  };
  auto& player = runner("Player", 0).AddComponent<FakeGapJumpPlayer>();
  auto& ai = runner("AI", 3).AddComponent<FakeGapJumpAi>();
  // One step at z -3, short of the line, makes the jump to z 0.2 an entry into it.
  w.Step();
  player.transform().SetPosition({0, 0.5f, 0.2f});
  ai.transform().SetPosition({3, 0.5f, 0.2f});
  w.Step(2);
  EXPECT_EQ(player.finished, 1);
  EXPECT_EQ(finish.howManyAisHaveFinished, 1);
  // Two steps after crossing the AI still has its speed; the stop comes within the next half
  // second.
  EXPECT_FLOAT_EQ(ai.movementSpeed, 5.0f);
  w.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ai.movementSpeed, 0.0f);
  EXPECT_EQ(ai.FinishAnimator()->currentState(), "Victory");
}

}  // namespace
}  // namespace dash_test
