#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/question_loader.h"
#include "platform/services/content_store.h"
#include "questions/invariant_upper.h"

namespace {

using quizdown::Question;
using quizdown::QuestionRef;

struct Typed {
  QuestionRef question;
  std::vector<std::string> forms;  // the right answer and every variant, as authored
  std::set<std::string> exact;     // what the plain upper-cased comparison accepted
};

std::vector<Typed> ShippedTypedQuestions() {
  const quizdown::QuestionLoad load = quizdown::LoadQuestions(platform::ContentStore::Embedded());
  std::vector<Typed> all;
  for (const auto* list :
       {&load.lists.questions_fe_diff1, &load.lists.questions_fe_diff2, &load.lists.questions_fe_diff3})
    for (const QuestionRef& q : *list) {
      Typed t{q, {}, {}};
      t.forms.push_back(q->GetCorrectAnswer());
      t.forms.insert(t.forms.end(), q->acceptedAnswers.begin(), q->acceptedAnswers.end());
      for (const std::string& form : t.forms) t.exact.insert(quizdown::ToUpperInvariant(form));
      all.push_back(std::move(t));
    }
  return all;
}

// Folding is forgiving only about the way an answer is typed: on the shipped questions it keeps
// every answer that matched, and no question takes another question's answer it did not take before.
TEST(ShippedTypedAnswers, FoldingAcceptsNoOtherQuestionsAnswer) {
  const std::vector<Typed> all = ShippedTypedQuestions();
  ASSERT_GT(all.size(), 300u);
  for (const Typed& q : all) {
    ASSERT_FALSE(q.question->foldedAnswers.empty()) << q.question->question;  // folded once, at load
    for (const std::string& form : q.forms) EXPECT_TRUE(q.question->HasMatch(form)) << form;
  }
  for (const Typed& q : all)
    for (const Typed& other : all) {
      if (&q == &other) continue;
      for (const std::string& form : other.forms)
        if (q.question->HasMatch(form) && !q.exact.count(quizdown::ToUpperInvariant(form)))
          ADD_FAILURE() << "\"" << q.question->question << "\" now accepts \"" << form << "\", the answer to \""
                        << other.question->question << "\"";
    }
}

}  // namespace
