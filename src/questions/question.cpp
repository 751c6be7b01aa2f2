#include "questions/question.h"

#include <algorithm>

#include "questions/answer_fold.h"

namespace quizdown {

const std::string& Question::GetCorrectAnswer() const {
  static const std::string kNone;
  return answers.empty() ? kNone : answers[0];
}

void Question::FoldAnswers() {
  foldedAnswers.clear();
  // Without answers there is no right answer to type: only the variants count.
  if (!answers.empty()) foldedAnswers.push_back(FoldTypedAnswer(answers[0]));
  for (const std::string& accepted : acceptedAnswers) foldedAnswers.push_back(FoldTypedAnswer(accepted));
  // Variants that fold alike need one comparison, and an empty one could only match an empty field.
  std::sort(foldedAnswers.begin(), foldedAnswers.end());
  foldedAnswers.erase(std::unique(foldedAnswers.begin(), foldedAnswers.end()), foldedAnswers.end());
  if (!foldedAnswers.empty() && foldedAnswers.front().empty()) foldedAnswers.erase(foldedAnswers.begin());
}

bool Question::HasMatch(const std::string& input) const {
  // Asked on every keystroke: the fold goes into room kept from call to call.
  thread_local std::string typed;
  thread_local std::u32string chars;
  FoldTypedAnswerInto(input, typed, chars);
  if (typed.empty()) return false;
  if (!foldedAnswers.empty()) return std::binary_search(foldedAnswers.begin(), foldedAnswers.end(), typed);
  if (!answers.empty() && typed == FoldTypedAnswer(answers[0])) return true;
  for (const std::string& accepted : acceptedAnswers)
    if (typed == FoldTypedAnswer(accepted)) return true;
  return false;
}

}  // namespace quizdown
