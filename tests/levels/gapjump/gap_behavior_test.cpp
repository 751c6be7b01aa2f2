#include <gtest/gtest.h>

#include <algorithm>

#include "app/web/text_entry_bridge.h"
#include "levels/gapjump/gapjump_fixture.h"
#include "platform/animation/animator.h"
#include "platform/services/haptics.h"
#include "platform/ui/text.h"
#include "progression/quest_manager.h"

namespace gapjump_test {
namespace {

using platform::InputField;
using quizdown::GapBehavior;

// The typed text and the text expected back, which the input field and the answer label must both
// show.
struct TypingCase {
  const char* typed;
  const char* shown;
};

class GapTyping : public GapJumpTest, public ::testing::WithParamInterface<TypingCase> {};

// Typed through the keyboard path into the focused field, with an answer nothing typed here matches.
TEST_P(GapTyping, FieldTakesUpperCaseUpToTwentyCharacters) {
  // The accepted list is empty and the answer differs from each typed case, so no keystroke can
  // end the question and the field stays open for the whole text.
  GapBehavior& segment = AskPlayer(MakeQuestion("Nowhere at all", {}));
  ASSERT_EQ(Focused(), segment.ifAnswer.Get());
  w.Type(GetParam().typed);
  w.Step();
  EXPECT_EQ(segment.ifAnswer->text(), GetParam().shown);
  EXPECT_EQ(segment.tAnswer->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Filter, GapTyping,
    ::testing::Values(TypingCase{"abcdefghijklmnopqrstu", "ABCDEFGHIJKLMNOPQRST"},  // the 21st is refused
                      TypingCase{"bogotá yaoundé", "BOGOTÁ YAOUNDÉ"},                // accents upper-cased too
                      TypingCase{"12 ab", "12 AB"},
                      TypingCase{"ÀÉÎõüçñøåæ", "ÀÉÎÕÜÇÑØÅÆ"}));

TEST_F(GapJumpTest, FilterRefusesPastTheLimitWhereverTheCaretIs) {
  // Calls the filter directly with the text already in the field: 19 characters leave room for a
  // twentieth, returned upper-cased, while 20 or more give 0, meaning the character is refused.
  // Only the length counts, so a digit is turned away like a letter.
  EXPECT_EQ(GapBehavior::FilterCharacter(std::u32string(19, U'A'), U'b'), U'B');
  EXPECT_EQ(GapBehavior::FilterCharacter(std::u32string(20, U'A'), U'b'), 0u);
  EXPECT_EQ(GapBehavior::FilterCharacter(std::u32string(25, U'A'), U'1'), 0u);
}

class GapMatch : public GapJumpTest, public ::testing::WithParamInterface<const char*> {};

// No submit: the keystroke that completes an accepted text starts the jump.
TEST_P(GapMatch, JumpStartsOnTheKeystrokeThatCompletesAnAcceptedText) {
  GapBehavior& segment = AskPlayer();
  const std::string text = GetParam();
  // Holds back the last keystroke to show that a prefix such as "pari" does nothing. The split is
  // by byte, so the parameters must end in an ASCII character; an accented ending would be cut in
  // half.
  w.Type(text.substr(0, text.size() - 1));
  w.Step();
  EXPECT_FALSE(player().isJumping);
  EXPECT_TRUE(segment.asking());
  w.Type(text.substr(text.size() - 1));
  w.Step();
  EXPECT_TRUE(player().isJumping);
  EXPECT_FALSE(segment.asking());
  EXPECT_FALSE(segment.currentInputField);
  EXPECT_EQ(Focused(), nullptr);  // the keyboard closes at once
}

// The first two are the answer itself in either case, and "paree" is the alternative that
// MakeQuestion accepts by default.
INSTANTIATE_TEST_SUITE_P(Answers, GapMatch, ::testing::Values("paris", "PARIS", "paree"));

TEST_F(GapJumpTest, SubmittingAWrongAnswerKeepsTheFieldFocusedAndEditable) {
  GapBehavior& segment = AskPlayer();
  w.Type("london");
  w.Step();
  w->input().QueueKey(platform::Key::Enter);
  w.Step();
  EXPECT_EQ(Focused(), segment.ifAnswer.Get());
  EXPECT_FALSE(player().isJumping);
  // One Backspace for each of the six letters of "london", all handled in a single frame.
  for (int i = 0; i < 6; ++i) w->input().QueueKey(platform::Key::Backspace);
  w.Step();
  EXPECT_EQ(segment.ifAnswer->text(), "");
  w.Type("paris");
  w.Step();
  EXPECT_TRUE(player().isJumping);
}

// A wrong answer confirmed with Enter is told at once, briefly, with a light tap; an empty one is not.
TEST_F(GapJumpTest, AWrongAnswerConfirmedShowsTryAgainForAMomentWithALightTap) {
  GapBehavior& segment = AskPlayer();
  const auto taps = [&] {
    const auto& played = w.haptics().played();
    return std::count_if(played.begin(), played.end(), [](const auto& r) { return r.kind == platform::HapticKind::LightImpact; });
  };
  ASSERT_TRUE(segment.badText);
  w->input().QueueKey(platform::Key::Enter);
  w.Step();
  EXPECT_FALSE(segment.badText->activeSelf());
  w.Type("london");
  w.Step();
  w->input().QueueKey(platform::Key::Enter);
  w.Step();
  EXPECT_TRUE(segment.badText->activeSelf());
  EXPECT_FALSE(segment.hintText->activeSelf());  // in its place
  EXPECT_EQ(taps(), 1);
  w.StepSeconds(GapBehavior::tryAgainSeconds + 0.1);
  EXPECT_FALSE(segment.badText->activeSelf());
  EXPECT_TRUE(segment.hintText->activeSelf());
  EXPECT_EQ(Focused(), segment.ifAnswer.Get());
}

// Escape (or a phone's keyboard closed, which the page glue turns into the end of the edit) never leaves
// the open question's field deaf: the next key still reaches it.
TEST_F(GapJumpTest, EndingTheEditWhileAskedLeavesTheFieldTakingKeys) {
  GapBehavior& segment = AskPlayer();
  w->input().QueueKey(platform::Key::Escape);
  w.Step();
  EXPECT_EQ(Focused(), segment.ifAnswer.Get());
  segment.ifAnswer->DeactivateInputField();
  w.Step();
  w.Type("p");
  w.Step();
  EXPECT_EQ(segment.ifAnswer->text(), "P");
}

// On a phone: the player closes the keyboard while asked. The field keeps the focus, so what the page's
// input takes after the next tap (which focuses it again, keyboard and all) still reaches the field.
TEST_F(GapJumpTest, AClosedPhoneKeyboardLeavesTheFieldTakingWhatIsTypedNext) {
  GapBehavior& segment = AskPlayer();
  app::TextEntryBridge bridge;
  app::TextEntryBridge::PageInput page;
  const auto frame = [&] {
    bridge.BeforeFrame(page, w.world());
    w.Step();
    const app::TextEntryBridge::PageUpdate update = bridge.AfterFrame(page, w.world());
    page.dismissed = false;
    return update;
  };
  EXPECT_EQ(frame().focus, app::TextEntryBridge::PageUpdate::Focus::Focus);
  page.dismissed = true;  // the player closed the keyboard
  frame();
  EXPECT_EQ(Focused(), segment.ifAnswer.Get());
  page.focused = true;  // the next tap
  page.value = "p";
  page.caret = 1;
  frame();
  EXPECT_EQ(segment.ifAnswer->text(), "P");
}

TEST_F(GapJumpTest, LosingTheFocusWhileAskedIsUndoneAtTheEndOfTheFrame) {
  GapBehavior& segment = AskPlayer();
  // A tap on the 3D view away from the panel takes the selection away ...
  w->input().QueuePointerDown({20, 20});
  w.Step();
  EXPECT_EQ(Focused(), segment.ifAnswer.Get());  // ... and it is back by the end of that frame
  w->input().QueuePointerUp({20, 20});
  w.Step();
  // Clears the selection between frames, so the loss is visible until the next Step restores it.
  w->ui().SetSelected(nullptr);
  EXPECT_EQ(Focused(), nullptr);
  w.Step();
  EXPECT_EQ(Focused(), segment.ifAnswer.Get());
  w.Type("p");
  w.Step();
  EXPECT_EQ(segment.ifAnswer->text(), "P");
}

TEST_F(GapJumpTest, RightAnswerStaysShownForItsRealTimeThenHidesWithoutRefocusing) {
  GapBehavior& segment = AskPlayer();
  platform::Animator& panel = *segment.animQuestion;
  EXPECT_TRUE(panel.GetBool("show"));
  // Slowed game time does not stretch the wait.
  w->SetTimeScale(0.25f);
  w.Type("paris");
  w.Step();
  EXPECT_EQ(segment.tAnswer->color, segment.cCorrectText);
  EXPECT_TRUE(segment.goodText->activeSelf());
  EXPECT_FALSE(segment.hintText->activeSelf());  // the verdict takes the hint's line
  const double shownAt = w->time().unscaledTime;
  ASSERT_TRUE(w.StepUntil([&] { return !panel.GetBool("show"); }, 200));
  EXPECT_NEAR(w->time().unscaledTime - shownAt, GapBehavior::hideDelayAfterCorrectAnswer, 1.5 * testing_support::TestWorld::kFrame);
  EXPECT_EQ(segment.tAnswer->color, segment.cNormalText);
  EXPECT_EQ(segment.ifAnswer->text(), "PARIS");  // the typed text stays
  w->ui().SetSelected(nullptr);
  w.Step(3);
  EXPECT_EQ(Focused(), nullptr);
}

TEST_F(GapJumpTest, NumberQuestionsAskForTheNumberPad) {
  GapBehavior& numbers = AskPlayer(MakeQuestion("30", {"Thirty"}, 1, true));
  EXPECT_EQ(numbers.ifAnswer->keyboardType, InputField::KeyboardType::NumberPad);
  // "3" is only a prefix of "30", so the runner must wait for the "0".
  w.Type("3");
  w.Step();
  EXPECT_FALSE(player().isJumping);
  w.Type("0");
  w.Step();
  EXPECT_TRUE(player().isJumping);
}

TEST_F(GapJumpTest, ARightAnswerCountsOneQuestionOfAnyKindAndOneGapJumpQuestion) {
  auto& quests = w->CreateObject("Quests").AddComponent<quizdown::QuestManager>();
  for (auto unit : {quizdown::Quest::Unit::QUESTIONS_ANY, quizdown::Quest::Unit::QUESTIONS_GAPJUMP,
                    quizdown::Quest::Unit::QUESTIONS_DASH}) {
    auto quest = std::make_shared<quizdown::Quest>();
    // Read before the push, so each quest's index equals its position in the list.
    quest->index = static_cast<int>(quests.allQuests.size());
    quest->unit = unit;
    // Far above the single answer given here, so no quest reaches its quota during the test.
    quest->quota = 50;
    quests.allQuests.push_back(quest);
  }
  AskPlayer();
  auto progress = [&](quizdown::Quest::Unit unit) {
    for (const auto& quest : quests.allQuests)
      if (quest->unit == unit) return quest->progress;
    // A missing quest yields -1, which cannot pass for the expected progress of 0.
    return -1;
  };
  w.Type("paris");
  w.Step();
  // Edits after the answer never count again.
  w->ui().SetSelected(nullptr);
  w.Step(60);
  EXPECT_EQ(progress(quizdown::Quest::Unit::QUESTIONS_ANY), 1);
  EXPECT_EQ(progress(quizdown::Quest::Unit::QUESTIONS_GAPJUMP), 1);
  EXPECT_EQ(progress(quizdown::Quest::Unit::QUESTIONS_DASH), 0);
}

TEST_F(GapJumpTest, PlayerAndEveryAiFaceTheSameQuestion) {
  GapBehavior& segment = AskPlayer();
  // The two start 3 and 5 units short of the stop and so arrive at different times; the wait below
  // needs both halted before their questions are compared.
  quizdown::GapJumpAiController& first = Ai({3, 0, kStopZ - 3});
  quizdown::GapJumpAiController& second = Ai({-3, 0, kStopZ - 5});
  w.Step();
  first.StartRound();
  second.StartRound();
  ASSERT_TRUE(w.StepUntil([&] { return !first.isRunning && !second.isRunning; }, 200));
  ASSERT_TRUE(segment.question);
  EXPECT_EQ(first.currentQuestion, segment.question);
  EXPECT_EQ(second.currentQuestion, segment.question);
  EXPECT_EQ(segment.questionText->text, segment.question->question);
}

TEST_F(GapJumpTest, AnAiHandedNoQuestionReportsItAndStaysAtTheGap) {
  // A null question leaves the bank's pool empty, so the segment has nothing to draw.
  GapBehavior& segment = AskPlayer(nullptr);
  EXPECT_FALSE(segment.question);
  quizdown::GapJumpAiController& ai = Ai({3, 0, kStopZ - 3});
  w.Step();
  ai.StartRound();
  ASSERT_TRUE(w.StepUntil([&] { return !ai.isRunning; }, 200));
  EXPECT_TRUE(w.log().Contains(platform::LogLevel::Error, "No question!"));
  const float z = ai.transform().position().z;
  w.StepSeconds(30);
  EXPECT_FALSE(ai.isJumping);
  EXPECT_NEAR(ai.transform().position().z, z, 1e-3f);
  // The player is not held at a gap with nothing to answer.
  EXPECT_TRUE(player().isJumping || player().isRunning);
}

TEST_F(GapJumpTest, FirstSegmentsLandingTriggerCanBeSwitchedOff) {
  Bank({MakeQuestion(), MakeQuestion()});
  GapBehavior& first = Segment(0);
  GapBehavior& second = Segment(kSpan);
  // No frame is stepped in this test, so the trigger must go inactive within the call itself, and
  // only on the segment it was called on.
  first.DeactivateJumpLandHitbox();
  EXPECT_FALSE(first.jumpLandHitbox->activeSelf());
  EXPECT_TRUE(second.jumpLandHitbox->activeSelf());
  EXPECT_EQ(second.jumpLandHitbox->tag(), "JumpLandHitbox");
}

TEST_F(GapJumpTest, ALostRoundHidesTheQuestionAndLetsTheFocusGo) {
  GapBehavior& segment = AskPlayer();
  segment.OnRoundLost();
  // Several frames, so that an end-of-frame refocus would have had time to show.
  w.Step(3);
  EXPECT_FALSE(segment.animQuestion->GetBool("show"));
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_FALSE(segment.asking());
  // The right answer, which would start the jump if the segment were still listening.
  w.Type("paris");
  w.Step();
  EXPECT_FALSE(player().isJumping);
}

}  // namespace
}  // namespace gapjump_test
