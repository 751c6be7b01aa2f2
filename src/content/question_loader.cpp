/*
 * Reads the question files of the multiple-choice and free-entry folders into six lists, one per
 * type and difficulty, and copies those lists into a question bank on request. The folder a file
 * lies in decides the type of its questions; the question's own difficulty picks the list. Each
 * question passes a field-type stage and then a value stage before it is stored, and a failure at
 * either drops that question alone. Errors from both folders gather in one result.
 */
#include "content/question_loader.h"

#include <set>

#include "content/json_fields.h"
#include "platform/services/content_store.h"
#include "questions/question_manager.h"

namespace quizdown {

size_t QuestionLists::Count() const {
  return questions_fe_diff1.size() + questions_fe_diff2.size() + questions_fe_diff3.size() + questions_mc_diff1.size() +
         questions_mc_diff2.size() + questions_mc_diff3.size();
}

// Overwrites the bank's six lists instead of adding to them, and leaves this object's lists
// filled, so it can be applied to more than one bank.
void QuestionLists::AssignTo(QuestionManager& bank, const QuestionBankSettings& settings) const {
  bank.useDiff2 = settings.useDiff2;
  bank.useDiff3 = settings.useDiff3;
  bank.questions_fe_diff1 = questions_fe_diff1;
  bank.questions_fe_diff2 = questions_fe_diff2;
  bank.questions_fe_diff3 = questions_fe_diff3;
  bank.questions_mc_diff1 = questions_mc_diff1;
  bank.questions_mc_diff2 = questions_mc_diff2;
  bank.questions_mc_diff3 = questions_mc_diff3;
}

namespace {

// The path must end in ".json", since five characters are cut off unseen:
// "questions/free_entry/history.json" gives "history".
std::string Stem(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.size() - 5);  // without ".json"
}

void LoadFile(const platform::ContentStore& content, const std::string& path, bool multiChoice, QuestionLists& lists,
              ContentErrors& errors) {
  const std::optional<nlohmann::json> root = ReadJsonFile(content, path, errors);
  if (!root) return;
  const nlohmann::json* questions = TopLevelArray(*root, "questions", path, errors);
  if (!questions) return;
  // The file name is the fallback category. It also stands when "category" has the wrong type:
  // that is reported, but the questions still load.
  std::string category = Stem(path);
  if (const auto it = root->find("category"); it != root->end()) {
    if (it->is_string())
      category = it->get_ref<const std::string&>();
    else
      errors.push_back({path, "", "\"category\" must be a string"});
  }

  // Row 0 is free entry and row 1 multiple choice; the column is difficulty minus 1. A
  // multiple-choice question of difficulty 2 goes to [1][1], questions_mc_diff2.
  QuestionList* byDifficulty[2][3] = {
      {&lists.questions_fe_diff1, &lists.questions_fe_diff2, &lists.questions_fe_diff3},
      {&lists.questions_mc_diff1, &lists.questions_mc_diff2, &lists.questions_mc_diff3},
  };
  for (size_t i = 0; i < questions->size(); ++i) {
    const nlohmann::json& value = (*questions)[i];
    std::string name = "questions[" + std::to_string(i) + "]";
    if (value.is_object())
      if (const auto text = value.find("question"); text != value.end() && text->is_string())
        name += " \"" + text->get_ref<const std::string&>() + "\"";
    JsonEntry entry(value, path, name, errors);
    if (!entry.isObject()) continue;

    auto q = std::make_shared<Question>();
    q->category = category;
    entry.String("question", q->question);
    entry.StringArray("answers", q->answers);
    entry.StringArray("acceptedAnswers", q->acceptedAnswers, false);
    entry.Int("difficulty", q->difficulty, false);
    entry.Bool("typeNumerical", q->typeNumerical, false);
    // Stops here on a field error, so the value checks below don't add messages about fields that
    // were never read properly.
    if (!entry.ok()) continue;

    if (q->question.empty()) entry.Fail("the question text is empty");
    // Also guards the table lookup at the end of the loop, where difficulty - 1 must be 0 to 2.
    if (q->difficulty < 1 || q->difficulty > 3)
      entry.Fail("\"difficulty\" must be 1, 2 or 3, not " + std::to_string(q->difficulty));
    // The order of these branches matters: answers[0] may be read only once the list is known not
    // to be empty.
    if (q->answers.empty()) {
      entry.Fail("\"answers\" is empty: answers[0] must be the right answer");
    } else if (q->answers[0].empty()) {
      entry.Fail("the right answer (answers[0]) is empty");
    } else if (multiChoice) {
      // The count is checked first because the set below reads exactly kMultiChoiceAnswers
      // elements from the start of the list.
      if (q->answers.size() < kMultiChoiceAnswers) {
        entry.Fail("a multiple-choice question needs " + std::to_string(kMultiChoiceAnswers) + " answers, it has " +
                   std::to_string(q->answers.size()));
      } else {
        // Doors and boards tell answers apart by their text.
        const std::set<std::string> shown(q->answers.begin(), q->answers.begin() + kMultiChoiceAnswers);
        // The set drops repeats, so "A", "B", "B", "C" leaves 3 texts and fails. Answers after the
        // fourth are not compared.
        if (shown.size() < kMultiChoiceAnswers || shown.count(std::string()) > 0)
          entry.Fail("the first " + std::to_string(kMultiChoiceAnswers) + " answers must be distinct, non-empty texts");
      }
    }
    if (!entry.ok()) continue;
    // Must run before the next line, which moves the question out of q.
    q->FoldAnswers();
    byDifficulty[multiChoice ? 1 : 0][q->difficulty - 1]->push_back(std::move(q));
  }
}

}  // namespace

QuestionLoad LoadQuestions(const platform::ContentStore& content) {
  QuestionLoad load;
  for (const bool multiChoice : {true, false}) {
    const std::string folder = multiChoice ? kMultiChoiceFolder : kFreeEntryFolder;
    std::vector<platform::ContentStore::Unreadable> unreadable;
    for (const std::string& path : content.List(folder, ".json", &unreadable))
      LoadFile(content, path, multiChoice, load.lists, load.errors);
    // Something else where a question file belongs: the rest of the questions still load.
    for (const auto& entry : unreadable)
      load.errors.push_back({entry.path, "", "cannot be read (" + entry.why + "); its questions are left out", true});
  }
  // Each type is checked by itself, so an empty multiple-choice set is reported even when
  // free-entry questions loaded. One question at any difficulty is enough to pass.
  if (load.lists.questions_mc_diff1.empty() && load.lists.questions_mc_diff2.empty() &&
      load.lists.questions_mc_diff3.empty())
    load.errors.push_back({kMultiChoiceFolder, "", "no multiple-choice questions were loaded"});
  if (load.lists.questions_fe_diff1.empty() && load.lists.questions_fe_diff2.empty() &&
      load.lists.questions_fe_diff3.empty())
    load.errors.push_back({kFreeEntryFolder, "", "no free-entry questions were loaded"});
  return load;
}

}  // namespace quizdown
