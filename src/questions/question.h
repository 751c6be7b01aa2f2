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
  // The right answer and every accepted variant, folded for typed matching (FoldTypedAnswer). Filled
  // once by FoldAnswers when the record is loaded, since the typed text is checked on every
  // keystroke; a record left unfolded folds its answers on each check instead.
  std::vector<std::string> foldedAnswers;

  std::string GetQuestion() const { return question; }
  // The empty string for a question without answers. Compared every frame by some rounds: no copy.
  const std::string& GetCorrectAnswer() const;
  // A typed answer: equal to the right answer or an accepted variant once both sides are folded
  // (upper case, no diacritics, one space, no leading "THE " …; numbers stay exact). A text that
  // folds to nothing never counts.
  bool HasMatch(const std::string& input) const;
  // Fills foldedAnswers; call again after changing answers or acceptedAnswers.
  void FoldAnswers();
};

using QuestionRef = std::shared_ptr<const Question>;
using QuestionList = std::vector<QuestionRef>;

}  // namespace quizdown
