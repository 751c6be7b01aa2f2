/*
 * Writes small JSON question files into a temporary content folder, loads them, and checks which
 * difficulty list each question lands in and which error each faulty one leaves. Loading does not
 * stop at a bad entry or file: good questions are kept and the errors collected beside them. The
 * first test also hands the loaded lists to a question bank to show they become its pools, and the
 * last one loads the embedded content itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/question_loader.h"
#include "platform/services/content_store.h"
#include "questions/question_manager.h"
#include "support/temp_content.h"
#include "support/test_world.h"

using quizdown::ContentErrors;
using quizdown::LoadQuestions;
using testing_support::TempContent;

namespace {

// The file must match exactly, while the entry and the problem need only contain the given parts.
// An empty part matches every text, which is how errors about a whole file are looked up.
bool HasError(const ContentErrors& errors, const std::string& file, const std::string& entryPart,
              const std::string& problemPart) {
  return std::any_of(errors.begin(), errors.end(), [&](const quizdown::ContentError& e) {
    return e.file == file && e.entry.find(entryPart) != std::string::npos &&
           e.problem.find(problemPart) != std::string::npos;
  });
}

// Joins the texts with commas and no spaces, so one string checks both content and order; an empty
// list gives an empty string.
std::string Texts(const quizdown::QuestionList& list) {
  std::string out;
  for (const auto& q : list) out += (out.empty() ? "" : ",") + q->question;
  return out;
}

TEST(QuestionLoader, SortsQuestionsByTypeAndDifficultyInFileOrder) {
  TempContent dir;
  dir.Write("questions/multi_choice/art.json", R"({"category": "art", "questions": [
    {"question": "a1", "answers": ["r","w1","w2","w3"], "acceptedAnswers": [], "difficulty": 1, "typeNumerical": false},
    {"question": "a3", "answers": ["r","w1","w2","w3"], "acceptedAnswers": [], "difficulty": 3, "typeNumerical": false}]})");
  dir.Write("questions/multi_choice/maths.json", R"({"category": "maths", "questions": [
    {"question": "m1", "answers": ["1","2","3","4"], "acceptedAnswers": [], "difficulty": 1, "typeNumerical": false}]})");
  dir.Write("questions/free_entry/geo.json", R"({"category": "geography", "questions": [
    {"question": "g2", "answers": ["São Paulo"], "acceptedAnswers": ["SAO PAULO"], "difficulty": 2, "typeNumerical": false},
    {"question": "n1", "answers": ["206"], "acceptedAnswers": ["TWO HUNDRED AND SIX"], "difficulty": 1, "typeNumerical": true}]})");
  // A file that is not JSON must be passed over without an error, since the error list is expected
  // to be empty below.
  dir.Write("questions/free_entry/notes.txt", "not a question file");

  const auto load = LoadQuestions(dir.Store());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(load.errors.empty()) << load.errors.front().Message();
  EXPECT_EQ(Texts(load.lists.questions_mc_diff1), "a1,m1");
  EXPECT_EQ(Texts(load.lists.questions_mc_diff2), "");
  EXPECT_EQ(Texts(load.lists.questions_mc_diff3), "a3");
  EXPECT_EQ(Texts(load.lists.questions_fe_diff1), "n1");
  EXPECT_EQ(Texts(load.lists.questions_fe_diff2), "g2");
  const auto& g2 = *load.lists.questions_fe_diff2[0];
  EXPECT_EQ(g2.category, "geography");
  EXPECT_TRUE(g2.HasMatch("sao paulo"));
  EXPECT_TRUE(load.lists.questions_fe_diff1[0]->typeNumerical);

  // The loaded lists are what the bank hands out; the shipped bank asks every difficulty.
  testing_support::TestWorld w;
  auto& bank = w->CreateObject("Questions").AddComponent<quizdown::QuestionManager>();
  load.lists.AssignTo(bank);
  w.Step();
  // The pool joins the lists by rising difficulty: a1 and m1 from the first, nothing from the
  // empty second, then a3 from the third.
  EXPECT_EQ(Texts(quizdown::QuestionManager::availableQuestions_mc), "a1,m1,a3");
  EXPECT_EQ(Texts(quizdown::QuestionManager::availableQuestions_fe), "n1,g2");
  // With both flags off only difficulty 1 is asked, so a3 and g2 drop out once InitQuestions
  // rebuilds the pools.
  load.lists.AssignTo(bank, {false, false});
  bank.InitQuestions();
  EXPECT_EQ(Texts(quizdown::QuestionManager::availableQuestions_mc), "a1,m1");
  EXPECT_EQ(Texts(quizdown::QuestionManager::availableQuestions_fe), "n1");
}

TEST(QuestionLoader, LeavesOutFaultyQuestionsAndNamesFileEntryAndProblem) {
  TempContent dir;
  const std::string mc = "questions/multi_choice/bad.json";
  // Entry 0 is the only good one; it has no difficulty and still lands in the first list. Entries
  // 1 to 6 each break one rule, and their errors carry that zero-based index.
  dir.Write(mc, R"({"category": "bad", "questions": [
    {"question": "ok", "answers": ["r","w1","w2","w3"]},
    {"question": "three", "answers": ["r","w1","w2"]},
    {"question": "twins", "answers": ["r","w","w","x"]},
    {"question": "hard", "answers": ["r","w1","w2","w3"], "difficulty": 4},
    {"question": "typed", "answers": "r"},
    {"question": 7, "answers": ["r","w1","w2","w3"]},
    "just text"]})");
  dir.Write("questions/free_entry/broken.json", R"({"category": "x", "questions": [ )");
  dir.Write("questions/free_entry/shape.json", R"({"category": "x", "questions": {"question": "q"}})");
  dir.Write("questions/free_entry/empty.json", R"({"questions": [{"question": "blank", "answers": [""]},
    {"question": "none", "answers": []}]})");

  const auto load = LoadQuestions(dir.Store());
  EXPECT_EQ(Texts(load.lists.questions_mc_diff1), "ok");
  EXPECT_TRUE(HasError(load.errors, mc, "questions[1] \"three\"", "needs 4 answers, it has 3"));
  EXPECT_TRUE(HasError(load.errors, mc, "questions[2] \"twins\"", "distinct"));
  EXPECT_TRUE(HasError(load.errors, mc, "questions[3] \"hard\"", "\"difficulty\" must be 1, 2 or 3"));
  EXPECT_TRUE(HasError(load.errors, mc, "questions[4] \"typed\"", "\"answers\" must be a list of strings"));
  EXPECT_TRUE(HasError(load.errors, mc, "questions[5]", "\"question\" must be a string"));
  EXPECT_TRUE(HasError(load.errors, mc, "questions[6]", "must be an object"));
  EXPECT_TRUE(HasError(load.errors, "questions/free_entry/broken.json", "", "not valid JSON"));
  EXPECT_TRUE(HasError(load.errors, "questions/free_entry/shape.json", "", "\"questions\" must be a list"));
  EXPECT_TRUE(HasError(load.errors, "questions/free_entry/empty.json", "\"blank\"", "right answer"));
  EXPECT_TRUE(HasError(load.errors, "questions/free_entry/empty.json", "\"none\"", "\"answers\" is empty"));
  // None of the three free-entry files yields a question, so the folder gets an error of its own,
  // with its path in the file field.
  EXPECT_TRUE(HasError(load.errors, "questions/free_entry/", "", "no free-entry questions"));
  // Searching backwards from position 0 tests for a prefix, so this fixes the layout of a message:
  // file, entry, then problem. It also expects the multiple-choice error to come first.
  EXPECT_EQ(load.errors.front().Message().rfind(mc + ", questions[1] \"three\": ", 0), 0u)
      << load.errors.front().Message();
}

TEST(QuestionLoader, ShippedQuestionsLoadCleanly) {
  const auto load = LoadQuestions(platform::ContentStore::Embedded());
  // Adds one failure per error, so a single run names every faulty entry.
  for (const auto& e : load.errors) ADD_FAILURE() << e.Message();
  // A store without any questions must not pass just because it has no errors either.
  EXPECT_GT(load.lists.Count(), 0u);
}

}  // namespace
