#include "questions/question.h"

#include <algorithm>

#include "platform/ui/utf8.h"
#include "questions/invariant_upper.h"

namespace quizdown {

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void SortUnique(std::vector<std::string>& list) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  // An empty entry could only match an empty field.
  if (!list.empty() && list.front().empty()) list.erase(list.begin());
}

bool Contains(const std::vector<std::string>& sorted, const std::string& text) {
  return std::binary_search(sorted.begin(), sorted.end(), text);
}

}  // namespace

std::string AsTypedInField(const std::string& text) {
  std::u32string taken;
  for (const char32_t c : platform::DecodeUtf8(text)) {
    if (taken.size() >= Question::typedAnswerLimit) break;
    if (!IsControl(c)) taken.push_back(ToUpperInvariant(c));
  }
  return platform::EncodeUtf8(taken);
}

const std::string& Question::GetCorrectAnswer() const {
  static const std::string kNone;
  return answers.empty() ? kNone : answers[0];
}

void Question::FoldAnswers() {
  language = LanguageAskedFor(question);
  foldedAnswers.clear();
  joinedAnswers.clear();
  answerStarts.clear();
  std::vector<std::string> forms;
  // Without answers there is no right answer to type: only the variants count.
  if (!answers.empty()) forms.push_back(answers[0]);
  forms.insert(forms.end(), acceptedAnswers.begin(), acceptedAnswers.end());
  std::string joined;
  for (const std::string& form : forms) {
    foldedAnswers.push_back(FoldTypedAnswer(form, language));
    JoinWordsInto(foldedAnswers.back(), joined);
    joinedAnswers.push_back(joined);
    if (platform::Utf8Length(form) > typedAnswerLimit) answerStarts.push_back(FoldTypedAnswer(AsTypedInField(form), language));
  }
  SortUnique(foldedAnswers);
  SortUnique(joinedAnswers);
  SortUnique(answerStarts);
}

bool Question::HasMatch(const std::string& input) const {
  // Asked on every keystroke: the folds go into room kept from call to call.
  thread_local std::string typed, joined;
  thread_local std::u32string chars;
  if (foldedAnswers.empty()) {
    Question folded = *this;
    folded.FoldAnswers();
    return !folded.foldedAnswers.empty() && folded.HasMatch(input);
  }
  FoldTypedAnswerInto(input, typed, chars, language);
  if (typed.empty()) return false;
  if (Contains(foldedAnswers, typed)) return true;
  JoinWordsInto(typed, joined);
  if (Contains(joinedAnswers, joined)) return true;
  // `chars` holds the typed text decoded: a full field may hold the start of a longer form.
  return chars.size() >= typedAnswerLimit && Contains(answerStarts, typed);
}

}  // namespace quizdown
