#pragma once
#include "content/content_error.h"
#include "questions/question.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

class QuestionManager;

// Which difficulty lists the shipped question bank puts into a match's pools. The bank made by the
// menu scene and the content check both read it here, so the check reports what a match draws from.
struct QuestionBankSettings {
  bool useDiff2 = true;
  bool useDiff3 = true;
};
inline constexpr QuestionBankSettings kShippedQuestionBank{};

// The authored questions sorted by type and difficulty, as the question bank holds them.
struct QuestionLists {
  QuestionList questions_fe_diff1;
  QuestionList questions_fe_diff2;
  QuestionList questions_fe_diff3;
  QuestionList questions_mc_diff1;
  QuestionList questions_mc_diff2;
  QuestionList questions_mc_diff3;

  size_t Count() const;
  // Hands the lists and the difficulty switches to the bank (its scene data).
  void AssignTo(QuestionManager& bank, const QuestionBankSettings& settings = kShippedQuestionBank) const;
};

struct QuestionLoad {
  QuestionLists lists;
  ContentErrors errors;
};

// Folders of question files, one file per category.
inline constexpr const char* kMultiChoiceFolder = "questions/multi_choice/";
inline constexpr const char* kFreeEntryFolder = "questions/free_entry/";
// A multiple-choice level shows up to this many answers, so each question needs them all.
inline constexpr size_t kMultiChoiceAnswers = 4;

// Every question file in both folders, in file order. A faulty question is left out and reported;
// the rest of its file still loads.
QuestionLoad LoadQuestions(const platform::ContentStore& content);

}  // namespace quizdown
