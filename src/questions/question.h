#pragma once
#include <memory>
#include <string>
#include <vector>

#include "questions/answer_fold.h"

namespace quizdown {

// An authored question. Records are shared and read-only: the bank and every level hold the same one.
struct Question {
  // Characters the answer field takes: a typed answer is never longer.
  static constexpr size_t typedAnswerLimit = 20;

  std::string question;
  std::vector<std::string> answers;          // [0] is the right answer
  std::vector<std::string> acceptedAnswers;  // further right answers that count when typed
  int difficulty = 1;
  bool typeNumerical = false;
  std::string category;  // which content file it came from; shown nowhere, handy in messages
  // What FoldAnswers keeps for typed matching, since the typed text is checked on every keystroke; a
  // record left unfolded folds its answers on each check instead. Each list is sorted.
  AnswerLanguage language = AnswerLanguage::English;  // whose articles the answers may start with
  std::vector<std::string> foldedAnswers;  // the right answer and every variant, folded
  std::vector<std::string> joinedAnswers;  // the same without the spaces between words
  std::vector<std::string> answerStarts;   // a form longer than the field: the folded start the field holds

  std::string GetQuestion() const { return question; }
  // The empty string for a question without answers. Compared every frame by some rounds: no copy.
  const std::string& GetCorrectAnswer() const;
  // A typed answer: equal to the right answer or an accepted variant once both sides are folded (upper
  // case, no diacritics, one space, no leading article, numbers in digits …), or equal but for the
  // spaces between words. A full field also counts when it holds the start of a form too long to type
  // whole. A text that folds to nothing never counts.
  bool HasMatch(const std::string& input) const;
  // The folded text HasMatch compares for `input`.
  std::string Fold(const std::string& input) const { return FoldTypedAnswer(input, LanguageAskedFor(question)); }
  // Fills the folded lists; call again after changing the question or its answers.
  void FoldAnswers();
};

using QuestionRef = std::shared_ptr<const Question>;
using QuestionList = std::vector<QuestionRef>;

// `text` as the answer field takes it when typed: control characters refused, every letter in upper
// case, nothing past the field's limit.
std::string AsTypedInField(const std::string& text);

}  // namespace quizdown
