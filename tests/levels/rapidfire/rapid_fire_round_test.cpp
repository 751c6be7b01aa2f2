#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "levels/rapidfire/rapid_fire_ai_controller.h"
#include "levels/rapidfire/rapid_fire_behavior.h"
#include "levels/rapidfire/rapid_fire_player_controller.h"
#include "levels/rapidfire/rapid_fire_question_board.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "scenes/rapid_fire_scenes.h"
#include "scenes/scene_catalog.h"
#include "state/dip.h"
#include "support/process_reset.h"
#include "support/test_world.h"

namespace {

using platform::LogLevel;
using quizdown::RapidFireBehavior;
using quizdown::RapidFireQuestionBoard;

using testing_support::ResetProcess;

// The studio final as it ships, its tutorial already seen, stepped to the moment the director starts it.
class RapidFireRound : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcess();
    quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppTutorialHasSeen[static_cast<size_t>(quizdown::LevelType::RAPIDFIRE)],
                        quizdown::DIP::Tutorial::timesToShow);
    ASSERT_TRUE(w.LoadScene(scenes::kRapidFireStudioScene));
    w.Step();
    round = RapidFireBehavior::Instance.Get();
    ASSERT_NE(round, nullptr);
    board = round->questionBoard.Get();
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override { ResetProcess(); }

  // Steps until the intro ends: the director calls InitRapidFireLevel in that frame.
  void StepToInit() {
    quizdown::GameManager& director = *quizdown::GameManager::Instance;
    ASSERT_TRUE(w.StepUntil([&] { return !director.vcamIntro->activeSelf(); }, 600));
  }
  void StepToFirstQuestion() {
    StepToInit();
    ASSERT_TRUE(w.StepUntil([&] { return board->isShowing; }, 120));
  }
  std::string TimeCaption() const { return round->tTimeLeft->PlainText(); }
  // A finger on answer button k, through the input queue.
  void Press(int k) {
    auto& rect = *board->answerButtons[static_cast<size_t>(k)]->gameObject().GetComponent<platform::UiRect>();
    const auto corners = rect.CanvasCorners();
    w.Tap(platform::CanvasToScreen(w.world(), (corners[0] + corners[2]) * 0.5f));
  }
  int RightSlot() const { return board->currentCorrectAnswerIndex; }
  int WrongSlot() const { return (board->currentCorrectAnswerIndex + 1) % 4; }
  int PlayerScore() const { return round->player->levelScore; }

  testing_support::TestWorld w{scenes::RegisterAll};
  RapidFireBehavior* round = nullptr;
  RapidFireQuestionBoard* board = nullptr;
};

TEST_F(RapidFireRound, WaitsFullUntilInitThenStartsInRealTimeAndTicks) {
  // Before the start: the bar full in the gradient's full colour, 30.0 on the caption, nothing to answer.
  EXPECT_EQ(TimeCaption(), "TIME LEFT: 30.0s");
  EXPECT_FLOAT_EQ(round->iTimeFill->fillAmount, 1.0f);
  EXPECT_EQ(round->iTimeFill->color, round->timeBarGradient.Evaluate(1));
  // No country chosen yet: no blank card where the player's flag would be.
  EXPECT_FALSE(round->player->flag->gameObject().activeInHierarchy());
  StepToInit();
  EXPECT_FALSE(round->isTicking);
  // The start wait runs on real time: it ends on time even with the game frozen.
  w->SetTimeScale(0);
  const double init = w->time().unscaledTime;
  ASSERT_TRUE(w.StepUntil([&] { return board->isShowing; }, 120));
  EXPECT_NEAR(w->time().unscaledTime - init, RapidFireBehavior::startLevelDelayAfterInitCalled, 1.5 * testing_support::TestWorld::kFrame);
  EXPECT_TRUE(round->isTicking);
  EXPECT_FLOAT_EQ(round->clockTimeLeft, 30.0f);
  for (const auto& ai : round->ais) EXPECT_TRUE(ai->canAnswer);
  EXPECT_EQ(round->player->animator->currentState(), "Think");
  // The clock counts game time: frozen, it stands; running, it shows the time left to one decimal.
  w.StepSeconds(1);
  EXPECT_FLOAT_EQ(round->clockTimeLeft, 30.0f);
  w->SetTimeScale(1);
  w.StepSeconds(10);
  EXPECT_NEAR(round->clockTimeLeft, 20.0f, 0.02f);
  EXPECT_EQ(TimeCaption(), "TIME LEFT: " + platform::FormatF1(round->clockTimeLeft) + "s");
  EXPECT_NEAR(round->iTimeFill->fillAmount, round->clockTimeLeft / 30, 1e-5f);
  EXPECT_EQ(round->iTimeFill->color, round->timeBarGradient.Evaluate(round->clockTimeLeft / 30));
}

TEST_F(RapidFireRound, TimeUpHidesTheBoardStopsTheAisAndHandsOverAfterRealSeconds) {
  StepToFirstQuestion();
  ASSERT_TRUE(w.StepUntil([&] { return !round->isTicking; }, 40 * 60));
  const double up = w->time().unscaledTime;
  EXPECT_EQ(TimeCaption(), "TIME IS UP!");
  EXPECT_FLOAT_EQ(round->iTimeFill->fillAmount, 0.0f);
  EXPECT_EQ(round->iTimeFill->color, round->timeBarGradient.Evaluate(0));
  EXPECT_FALSE(board->isShowing);
  for (const auto& ai : round->ais) EXPECT_FALSE(ai->canAnswer);
  // After time-up a press does nothing, and the end comes 2.6 s of real time later whatever the time scale.
  const int score = PlayerScore();
  Press(RightSlot());
  EXPECT_EQ(PlayerScore(), score);
  w->SetTimeScale(0);
  ASSERT_TRUE(w.StepUntil([&] { return !round->timeBar->activeSelf(); }, 400));
  EXPECT_NEAR(w->time().unscaledTime - up, RapidFireBehavior::endLevelDelay, 1.5 * testing_support::TestWorld::kFrame);
  EXPECT_FALSE(round->roundText->activeSelf());
  // The caption goes with the pill it sits on: no empty backing stays at the top.
  const platform::Text& caption = *quizdown::GameUi::Instance->tRoundIndex;
  ASSERT_NE(caption.transform().parent()->gameObject().GetComponent<platform::Image>(), nullptr);
  EXPECT_FALSE(caption.transform().parent()->gameObject().activeInHierarchy());
  // The director settled it in the same frame: the player stands on the ground, an AI may be higher.
  const std::string state = round->player->animator->currentState();
  EXPECT_TRUE(state == "Victory" || state == "Defeat") << state;
}

TEST_F(RapidFireRound, APressIsJudgedOnlyWhileTheBoardShowsAndTheNextQuestionFollowsInScaledTime) {
  StepToFirstQuestion();
  const quizdown::QuestionRef first = board->currentQuestion;
  const int wrong = WrongSlot();
  const platform::Color rest = board->answerButtons[static_cast<size_t>(wrong)]->gameObject().GetComponent<platform::Image>()->color;
  Press(wrong);
  const double answeredAt = w->time().time;
  EXPECT_EQ(PlayerScore(), 0);
  EXPECT_EQ(round->player->animator->currentState(), "No");
  // Only the pressed slot flashes; it fades back to its resting look.
  auto colorOf = [&](int k) { return board->answerButtons[static_cast<size_t>(k)]->gameObject().GetComponent<platform::Image>()->color; };
  EXPECT_EQ(colorOf(wrong), board->cWrong);
  EXPECT_EQ(colorOf(RightSlot()), rest);
  EXPECT_EQ(board->answerTexts[static_cast<size_t>(wrong)]->color, board->cWrong);
  w.StepSeconds(0.5);
  EXPECT_EQ(colorOf(wrong), rest);
  // Hidden 0.2 s after the press: a press now is ignored.
  EXPECT_FALSE(board->isShowing);
  Press(RightSlot());
  EXPECT_EQ(PlayerScore(), 0);
  // The next question comes 1.6 s of game time after the answer, and not while the game is frozen.
  w->SetTimeScale(0);
  w.StepSeconds(2);
  EXPECT_FALSE(board->isShowing);
  w->SetTimeScale(1);
  ASSERT_TRUE(w.StepUntil([&] { return board->isShowing; }, 120));
  EXPECT_NEAR(w->time().time - answeredAt, RapidFireBehavior::setNewQuestionDelay, 2.5 * testing_support::TestWorld::kFrame);
  EXPECT_NE(board->currentQuestion, first);
  Press(RightSlot());
  EXPECT_EQ(PlayerScore(), 1);
  EXPECT_EQ(colorOf(RightSlot()), board->cCorrect);
}

// A double tap, or a second answer while the first still flashes, is no second answer: the question is
// judged by the first press, once, and one question follows.
TEST_F(RapidFireRound, AQuestionIsJudgedOnceHoweverOftenItIsPressed) {
  StepToFirstQuestion();
  const int right = RightSlot();
  Press(right);
  w.Step(2);  // still within 0.2 s of the first press, the board still up
  ASSERT_TRUE(board->isShowing);
  Press(right);
  Press(WrongSlot());
  EXPECT_EQ(PlayerScore(), 1);
  EXPECT_EQ(round->player->animator->currentState(), "Yes");

  const quizdown::QuestionRef first = board->currentQuestion;
  w.StepSeconds(RapidFireBehavior::setNewQuestionDelay + 1.0);
  ASSERT_TRUE(board->isShowing);
  EXPECT_NE(board->currentQuestion, first);
  const quizdown::QuestionRef second = board->currentQuestion;
  // Without a second answer no further question comes.
  w.StepSeconds(RapidFireBehavior::setNewQuestionDelay + 1.0);
  EXPECT_EQ(board->currentQuestion, second);

  // Wrong first, right after: the wrong press stands.
  Press(WrongSlot());
  const int afterWrong = PlayerScore();
  w.Step(2);
  Press(RightSlot());
  EXPECT_EQ(PlayerScore(), afterWrong);
  EXPECT_EQ(round->player->animator->currentState(), "No");
}

TEST_F(RapidFireRound, ARightAnswerJustBeforeTimeUpScoresButNoQuestionFollows) {
  StepToFirstQuestion();
  ASSERT_TRUE(w.StepUntil([&] { return board->isShowing && round->clockTimeLeft < 1.0f; }, 40 * 60));
  Press(RightSlot());
  const int score = PlayerScore();
  EXPECT_GE(score, 1);
  ASSERT_TRUE(w.StepUntil([&] { return !round->isTicking; }, 120));
  w.StepSeconds(2.5);
  EXPECT_FALSE(board->isShowing);
  EXPECT_EQ(PlayerScore(), score);
}

TEST_F(RapidFireRound, ARightAnswerCountsForTheAnyAndTheRapidFireQuestsAWrongOneForNone) {
  quizdown::QuestManager& quests = *quizdown::QuestManager::Instance;
  auto quest = [](int index, quizdown::Quest::Unit unit) {
    auto q = std::make_shared<quizdown::Quest>();
    q->index = index;
    q->unit = unit;
    q->quota = 100;
    return q;
  };
  quests.questA = quest(0, quizdown::Quest::Unit::QUESTIONS_ANY);
  quests.questB = quest(1, quizdown::Quest::Unit::QUESTIONS_RAPIDFIRE);
  quests.questC = quest(2, quizdown::Quest::Unit::QUESTIONS_DASH);
  StepToFirstQuestion();
  Press(WrongSlot());
  ASSERT_TRUE(w.StepUntil([&] { return !board->isShowing; }, 60));
  ASSERT_TRUE(w.StepUntil([&] { return board->isShowing; }, 240));
  Press(RightSlot());
  EXPECT_EQ(quests.questA->progress, 1);
  EXPECT_EQ(quests.questB->progress, 1);
  EXPECT_EQ(quests.questC->progress, 0);
}

// The deal: each draw takes one of the answer positions left, in slot order; the right answer's slot is
// found by its text.
struct DealCase {
  std::vector<int> draws;        // the index into the positions left, slot by slot
  std::vector<int> shownAnswer;  // the answer position each slot shows
  int correctSlot;
};

class RapidFireDeal : public RapidFireRound, public ::testing::WithParamInterface<DealCase> {};

TEST_P(RapidFireDeal, DealsTheFirstFourAnswersInTheDrawnOrder) {
  const DealCase& c = GetParam();
  auto q = std::make_shared<quizdown::Question>();
  q->question = "Which?";
  q->answers = {"right", "w1", "w2", "w3", "never shown"};
  for (int draw : c.draws) w.random().QueueInt(draw);
  board->SetQuestion(q);
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(board->answerTexts[k]->PlainText(), q->answers[static_cast<size_t>(c.shownAnswer[k])]);
  EXPECT_EQ(board->currentCorrectAnswerIndex, c.correctSlot);
  EXPECT_EQ(board->tCurrentQuestion->PlainText(), "Which?");
  EXPECT_TRUE(board->isShowing);
}

INSTANTIATE_TEST_SUITE_P(Orders, RapidFireDeal,
                         ::testing::Values(DealCase{{0, 0, 0, 0}, {0, 1, 2, 3}, 0}, DealCase{{3, 2, 1, 0}, {3, 2, 1, 0}, 3},
                                           DealCase{{1, 0, 1, 0}, {1, 0, 3, 2}, 1}, DealCase{{2, 2, 0, 0}, {2, 3, 0, 1}, 2}));

TEST_F(RapidFireRound, EveryOrderOfTheFourAnswersComesUp) {
  auto q = std::make_shared<quizdown::Question>();
  q->answers = {"a", "b", "c", "d"};
  std::set<std::string> orders;
  for (int i = 0; i < 2000; ++i) {
    board->SetQuestion(q);
    std::string order;
    for (const auto& text : board->answerTexts) order += text->PlainText();
    orders.insert(order);
    EXPECT_EQ(board->answerTexts[static_cast<size_t>(board->currentCorrectAnswerIndex)]->PlainText(), "a");
  }
  EXPECT_EQ(orders.size(), 24u);
}

}  // namespace
