#pragma once
#include <memory>
#include <string>
#include <vector>

namespace quizdown {

// An authored question. Records are shared and read-only: the bank and every level hold the same one.
struct Question {
  std::string question;
  std::vector<std::string> answers;          // [0] is the right answer
  std::vector<std::string> acceptedAnswers;  // further right answers that count when typed
  int difficulty = 1;
  bool typeNumerical = false;
  std::string category;  // which content file it came from; shown nowhere, handy in messages

  std::string GetQuestion() const { return question; }
  // The empty string for a question without answers.
  std::string GetCorrectAnswer() const;
  // A typed answer: equal to the right answer or an accepted variant after invariant upper-casing
  // of both sides. Nothing else is normalised, so spaces and accents count.
  bool HasMatch(const std::string& input) const;
};

using QuestionRef = std::shared_ptr<const Question>;
using QuestionList = std::vector<QuestionRef>;

}  // namespace quizdown
