/*
 * Opens the menu scene and compares the question lists its bank has filled with the content
 * check's counts, in total and by difficulty.
 */
#include <gtest/gtest.h>

#include "content/content_check.h"
#include "menu/menu_scene_fixture.h"
#include "platform/services/content_store.h"
#include "questions/question_manager.h"

namespace {

using quizdown::QuestionManager;

class MatchDrawCounts : public menu_test::MenuScene {};

// What check-content says a match draws from is what the real menu's question bank fills a match with.
TEST_F(MatchDrawCounts, CheckContentCountsWhatTheMenusBankDraws) {
  OpenMenu();
  ASSERT_TRUE(QuestionManager::Instance);
  const QuestionManager& bank = *QuestionManager::Instance;
  // Compared first, since different settings alone would make the counts below disagree.
  EXPECT_EQ(bank.useDiff2, quizdown::kShippedQuestionBank.useDiff2);
  EXPECT_EQ(bank.useDiff3, quizdown::kShippedQuestionBank.useDiff3);

  const quizdown::ContentReport report = quizdown::CheckContent(platform::ContentStore::Embedded());
  size_t mc = 0, fe = 0;
  for (int d = 0; d < 3; ++d) {
    mc += report.matchMultiChoice[d];
    fe += report.matchFreeEntry[d];
  }
  EXPECT_EQ(QuestionManager::availableQuestions_mc.size(), mc);
  EXPECT_EQ(QuestionManager::availableQuestions_fe.size(), fe);
  size_t byDifficulty[3] = {0, 0, 0};
  // Difficulties run from 1 to 3 and the counters from 0, so a question of difficulty 3 is counted
  // in slot 2.
  for (const auto& q : QuestionManager::availableQuestions_mc) ++byDifficulty[q->difficulty - 1];
  for (int d = 0; d < 3; ++d) EXPECT_EQ(byDifficulty[d], report.matchMultiChoice[d]) << "difficulty " << d + 1;
}

}  // namespace
