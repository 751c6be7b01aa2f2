/*
 * Finds the question whose text was given and tells, for each typed answer, whether it is
 * accepted. The text must match exactly; when none does, the questions are ranked by edit distance
 * and up to three of the nearest are printed. Each answer is first turned into what the input
 * field would hold, and the verdict is on that. A refused answer is a result and not a failure:
 * the exit code stays 0.
 */
#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "content/question_loader.h"
#include "platform/services/content_store.h"
#include "platform/ui/utf8.h"

namespace app {

namespace {

// Edits between two texts, letter by letter, ignoring case: how near a mistyped question text is.
size_t Distance(const std::u32string& a, const std::u32string& b) {
  // One row of the edit table is enough: row[j] is the distance from the letters of a read so far
  // to the first j letters of b. From "cat" to "cart" it goes 0 1 2 3 4, then 1 0 1 2 3, 2 1 0 1 2
  // and 3 2 1 1 1, so the distance is 1.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Kept before it is overwritten, because it is the diagonal of the next column.
      const size_t above = row[j];
      const bool same = std::towlower(static_cast<wint_t>(a[i - 1])) == std::towlower(static_cast<wint_t>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<quizdown::QuestionRef> AllQuestions(const quizdown::QuestionLists& lists) {
  std::vector<quizdown::QuestionRef> all;
  for (const auto* list : {&lists.questions_fe_diff1, &lists.questions_fe_diff2, &lists.questions_fe_diff3,
                           &lists.questions_mc_diff1, &lists.questions_mc_diff2, &lists.questions_mc_diff3})
    all.insert(all.end(), list->begin(), list->end());
  return all;
}

}  // namespace

int RunCheckAnswer(const AppOptions& options, const CheckAnswerOptions& check) {
  if (check.question.empty()) {
    std::fprintf(stderr, "quizdown: check-answer needs the question's text (see quizdown check-answer --help)\n");
    return 2;
  }
  const platform::ContentStore content = options.contentDir.empty()
                                             ? platform::ContentStore::Embedded()
                                             : platform::ContentStore::FromDirectory(options.contentDir);
  const std::vector<quizdown::QuestionRef> all = AllQuestions(quizdown::LoadQuestions(content).lists);
  // If two questions read the same, the first in the order of the lists is used.
  const auto found = std::find_if(all.begin(), all.end(), [&](const auto& q) { return q->question == check.question; });
  if (found == all.end()) {
    std::printf("no question reads \"%s\"; the nearest are:\n", check.question.c_str());
    const std::u32string wanted = platform::DecodeUtf8(check.question);
    std::vector<std::pair<size_t, const quizdown::Question*>> near;
    for (const auto& q : all) near.emplace_back(Distance(wanted, platform::DecodeUtf8(q->question)), q.get());
    const size_t shown = std::min<size_t>(3, near.size());
    // Equal distances go by the text, so the same content names the same questions in the same
    // order.
    std::partial_sort(near.begin(), near.begin() + static_cast<long>(shown), near.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first || (a.first == b.first && a.second->question < b.second->question); });
    for (size_t i = 0; i < shown; ++i) std::printf("  %s\n", near[i].second->question.c_str());
    return 1;
  }
  const quizdown::Question& question = **found;
  for (const std::string& form : check.typed) {
    // What the player would see in the field after typing the form, key by key.
    const std::string field = quizdown::AsTypedInField(form);
    const bool cut = platform::Utf8Length(field) < platform::Utf8Length(form);
    std::printf("%s \"%s\" folded \"%s\"%s\n", question.HasMatch(field) ? "accepted" : "refused", form.c_str(),
                question.Fold(field).c_str(),
                cut ? (" (the field took the first " + std::to_string(quizdown::Question::typedAnswerLimit) + " characters)").c_str()
                    : "");
  }
  return 0;
}

}  // namespace app
