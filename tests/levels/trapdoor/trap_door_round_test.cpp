#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "levels/trapdoor/trapdoor_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/random.h"

namespace trapdoor_test {
namespace {

// Each draw indexes the answers not yet placed, so the list shrinks by one per door. For 1, 0, 0
// the list Right, Wrong one, Wrong two gives Wrong one; Right, Wrong two then gives Right; Wrong
// two is left, so the right door is 1. The last draw can only be 0.
struct DealCase {
  std::array<int, 3> entries;  // the draws into the list of answer places left, for doors 0, 1, 2
  std::array<const char*, 3> shown;
  int rightDoor;
};

// TrapDoorTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Deal : public TrapDoorTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Deal, EachDrawSequenceDealsItsOwnOrderAndNamesTheRightDoor) {
  const DealCase& c = GetParam();
  Bank();
  quizdown::TrapDoorsBehavior& round = Round();
  w.Step();
  w.random().QueueInt(0);  // the question
  for (int entry : c.entries) w.random().QueueInt(entry);
  round.InitTrapDoorsLevel();
  for (int door = 0; door < 3; ++door) {
    EXPECT_EQ(round.ShownAnswer(door), c.shown[static_cast<size_t>(door)]) << "door " << door;
    // The label matches the plain answer because these are short; a long one has line breaks in
    // its label but not in ShownAnswer.
    EXPECT_EQ(round.trapDoorAnswerTexts[static_cast<size_t>(door)]->PlainText(), c.shown[static_cast<size_t>(door)]);
  }
  EXPECT_EQ(round.currentCorrectDoorIndex, c.rightDoor);
  EXPECT_EQ(round.tCurrentQuestion->PlainText(), "Which one is right?");
}

// The six draw sequences give the six orders, one each: with uniform draws every order is as likely.
// Only the first three answers are dealt.
INSTANTIATE_TEST_SUITE_P(AllSix, Deal,
                         ::testing::Values(DealCase{{0, 0, 0}, {"Right", "Wrong one", "Wrong two"}, 0},
                                           DealCase{{0, 1, 0}, {"Right", "Wrong two", "Wrong one"}, 0},
                                           DealCase{{1, 0, 0}, {"Wrong one", "Right", "Wrong two"}, 1},
                                           DealCase{{1, 1, 0}, {"Wrong one", "Wrong two", "Right"}, 2},
                                           DealCase{{2, 0, 0}, {"Wrong two", "Right", "Wrong one"}, 1},
                                           DealCase{{2, 1, 0}, {"Wrong two", "Wrong one", "Right"}, 2}));

TEST_F(TrapDoorTest, LabelsBreakLongAnswersIntoLinesAndShrinkForAWordLongerThanALine) {
  auto q = std::make_shared<quizdown::Question>();
  q->question = "Which?";
  q->answers = {"Modulator-demodulator", "Great Pyramid of Giza", "Fax"};
  Bank(q);
  quizdown::TrapDoorsBehavior& round = Round();
  round.answerCharsPerLine = 10;
  for (auto& label : round.trapDoorAnswerTexts) label->fontSize = 0.6f;
  w.Step();
  w.random().QueueInt(0);
  for (int entry : {0, 0, 0}) w.random().QueueInt(entry);
  round.InitTrapDoorsLevel();
  EXPECT_EQ(round.ShownAnswer(0), "Modulator-demodulator");  // whole, as the bot and the checks read it
  EXPECT_NEAR(round.trapDoorAnswerTexts[0]->fontSize, 0.6f * 10 / 21, 1e-5f);
  EXPECT_EQ(round.trapDoorAnswerTexts[1]->PlainText(), "Great\nPyramid of\nGiza");
  EXPECT_FLOAT_EQ(round.trapDoorAnswerTexts[1]->fontSize, 0.6f);
  // The next deal starts from the authored size. The bank's one question has been asked: it comes again
  // as the one asked longest ago, with no draw.
  for (int entry : {2, 0, 0}) w.random().QueueInt(entry);
  quizdown::QuestionManager::Instance->InitQuestions();
  round.InitTrapDoorsLevel();
  EXPECT_EQ(round.ShownAnswer(0), "Fax");
  EXPECT_FLOAT_EQ(round.trapDoorAnswerTexts[0]->fontSize, 0.6f);
}

TEST_F(TrapDoorTest, DealOverManySeedsCoversTheSixOrdersAboutEvenly) {
  Bank();
  quizdown::TrapDoorsBehavior& round = Round();
  w.Step();
  std::map<std::string, int> seen;
  constexpr int kDeals = 6000;
  platform::Random random(42);
  for (int i = 0; i < kDeals; ++i) {
    // Draw with a real generator through the scripted one, so the round's own draws decide. The bank's
    // one question is drawn from the unasked the first time only; then, asked already, it comes back
    // as the oldest with no draw.
    if (i == 0) w.random().QueueInt(0);
    quizdown::QuestionManager::Instance->InitQuestions();
    for (int k = 3; k > 0; --k) w.random().QueueInt(random.Range(0, k));
    round.InitTrapDoorsLevel();
    ++seen[round.ShownAnswer(0) + "|" + round.ShownAnswer(1) + "|" + round.ShownAnswer(2)];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, n] : seen) EXPECT_NEAR(n, kDeals / 6, 120) << order;
}

TEST_F(TrapDoorTest, ClockCountsDownInScaledTimeAndSaysTimeIsUpInTheFrameItReachesZero) {
  Bank();
  quizdown::TrapDoorsBehavior& round = Round();
  w.Step();
  // Before the round: full, coloured by the gradient at 1.
  EXPECT_EQ(round.tTimeLeft->PlainText(), "TIME LEFT: 12.0s");
  EXPECT_FLOAT_EQ(round.iTimeFill->fillAmount, 1.0f);
  EXPECT_EQ(round.iTimeFill->color, round.timeBarGradient.Evaluate(1));

  // The door draws are not scripted, since nothing here depends on which answer lands where.
  w.random().QueueInt(0);
  round.InitTrapDoorsLevel();
  w->SetTimeScale(0.5f);
  w.StepSeconds(4.0);  // 2 game seconds
  EXPECT_EQ(round.tTimeLeft->PlainText(), "TIME LEFT: 10.0s");
  EXPECT_NEAR(round.iTimeFill->fillAmount, 10.0f / 12, 1e-3f);
  // A time scale of zero must freeze the clock, however long the world is stepped.
  w->SetTimeScale(0);
  w.StepSeconds(1.0);
  EXPECT_EQ(round.tTimeLeft->PlainText(), "TIME LEFT: 10.0s");

  w->SetTimeScale(1);
  std::string before;
  ASSERT_TRUE(w.StepUntil([&] {
    // Recorded only while ticking, so the frame that stops the clock leaves the caption of the
    // frame before it.
    if (round.isTicking) before = round.tTimeLeft->PlainText();
    return !round.isTicking;
  }));
  EXPECT_EQ(before, "TIME LEFT: 0.0s");  // the last caption shown while the clock ran
  // The last step may carry the clock slightly past zero, while the fill must still read exactly
  // 0.
  EXPECT_LE(round.clockTimeLeft, 0.0f);
  EXPECT_EQ(round.tTimeLeft->PlainText(), "TIME IS UP!");
  EXPECT_FLOAT_EQ(round.iTimeFill->fillAmount, 0.0f);
  EXPECT_EQ(round.iTimeFill->color, round.timeBarGradient.Evaluate(0));
}

TEST_F(TrapDoorTest, TimeUpDropsTheWrongDoorsAndSwitchesOffTheCollidersThatGiveWay) {
  Bank();
  quizdown::TrapDoorsBehavior& round = Round();
  platform::GameObject& strip = w->CreateObject("Strip");
  auto& stripFloor = strip.AddComponent<platform::BoxCollider>();
  round.disableCollidersOnFall = {&stripFloor};
  w.Step();
  w.random().QueueInt(0);
  for (int entry : {1, 0, 0}) w.random().QueueInt(entry);  // right answer on door 1
  round.InitTrapDoorsLevel();
  ASSERT_TRUE(w.StepUntil([&] { return round.dropped(); }));
  w.StepSeconds(0.5);
  for (int door = 0; door < 3; ++door) {
    const bool right = door == 1;
    const auto& go = round.trapDoorObjects[static_cast<size_t>(door)];
    // A wrong door falls because it is given a rigidbody at the drop; the right one gets none and
    // stays where it was.
    EXPECT_EQ(go->GetComponent<platform::Rigidbody>() != nullptr, !right) << door;
    if (right)
      EXPECT_FLOAT_EQ(go->transform().position().y, 0.0f);
    else
      EXPECT_LT(go->transform().position().y, -1.0f) << door;  // half a second of free fall
  }
  // The strip is no door, yet it must stop holding anyone up once the doors go.
  EXPECT_FALSE(stripFloor.enabled());
}

TEST_F(TrapDoorTest, RunTargetsComeFromTheRightDoorOrEvenlyFromTheWrongOnesLowerDoorFirst) {
  quizdown::TrapDoorsBehavior& round = Round(2);
  w.Step();
  // Set directly in place of a deal, as the targets depend only on which door is right.
  round.currentCorrectDoorIndex = 1;
  w.random().QueueInt(1);
  EXPECT_EQ(round.GetRandomCorrectRunTargetPosition(), round.runTargets1[1]->position());
  // The wrong doors' four targets in one list: door 0's two, then door 2's two.
  const std::array<platform::Vec3, 4> expected = {round.runTargets0[0]->position(), round.runTargets0[1]->position(),
                                                  round.runTargets2[0]->position(), round.runTargets2[1]->position()};
  for (int i = 0; i < 4; ++i) {
    // One draw covers both wrong doors, so their four targets are equally likely: 2 picks the
    // first target of door 2.
    w.random().QueueInt(i);
    EXPECT_EQ(round.GetRandomWrongTargetPosition(), expected[static_cast<size_t>(i)]) << i;
  }
  // An index outside the three doors gives the zero vector instead of reaching for targets that do
  // not exist.
  round.currentCorrectDoorIndex = 5;  // no such door
  EXPECT_EQ(round.GetRandomCorrectRunTargetPosition(), platform::Vec3(0));
}

}  // namespace
}  // namespace trapdoor_test
