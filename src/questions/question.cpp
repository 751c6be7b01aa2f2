#include "questions/question.h"

#include "questions/invariant_upper.h"

namespace quizdown {

std::string Question::GetCorrectAnswer() const { return answers.empty() ? std::string() : answers[0]; }

bool Question::HasMatch(const std::string& input) const {
  const std::string typed = ToUpperInvariant(input);
  // Without answers there is no right answer to type: an empty field must not count as right.
  if (!answers.empty() && typed == ToUpperInvariant(answers[0])) return true;
  for (const std::string& accepted : acceptedAnswers)
    if (typed == ToUpperInvariant(accepted)) return true;
  return false;
}

}  // namespace quizdown
