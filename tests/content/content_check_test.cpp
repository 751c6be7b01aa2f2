/*
 * Runs the content checker in process, then through the built program's check-content command. The
 * tests on temporary folders start from one valid fixture, add or replace a file, and read the
 * resulting report: its problems, its counts for a match, and its summary lines. SmallRules stands
 * in for the default rules there, so a bank of a few questions can pass. The shipped bank is held
 * to the default rules instead. Each temporary folder belongs to one test or one table row, so no
 * written file carries over to another.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/content_check.h"
#include "content/valid_content.h"
#include "support/quizdown_process.h"
#include "support/temp_content.h"

using quizdown::CheckContent;
using quizdown::ContentError;
using quizdown::ContentReport;
using quizdown::ContentRules;
using testing_support::TempContent;
using testing_support::QuestsJson;
using testing_support::SmallRules;
using testing_support::WriteValidContent;

namespace {

// The file must match exactly, while entry and rule need only contain the given text, and one
// problem has to satisfy all three. An empty entryPart matches any entry, since find("") succeeds
// at position 0; table rows use that where the entry's name is not under test.
bool Reports(const ContentReport& report, const std::string& file, const std::string& entryPart,
             const std::string& rulePart) {
  for (const ContentError& e : report.problems)
    if (e.file == file && e.entry.find(entryPart) != std::string::npos && e.problem.find(rulePart) != std::string::npos)
      return true;
  return false;
}

// Joins the messages one to a line for a failed assertion's output, and is empty when the report
// has no problems.
std::string All(const ContentReport& report) {
  std::string out;
  for (const ContentError& e : report.problems) out += e.Message() + "\n";
  return out;
}

// Called without rules, so the defaults apply. The minimum counts catch a bank that still passes
// each rule but has lost a large part of its questions.
TEST(ContentCheck, ShippedContentPassesEveryRule) {
  const ContentReport report = CheckContent(platform::ContentStore::Embedded());
  EXPECT_TRUE(report.problems.empty()) << All(report);
  EXPECT_GE(report.multiChoice, 1000u);
  EXPECT_GE(report.freeEntry, 300u);
  // rfind with position 0 can match only at the start, so this is a prefix test; the counts after
  // it may change as the bank grows.
  EXPECT_EQ(report.OkLine().rfind("content ok: mc=", 0), 0u);
  // The shipped bank asks every difficulty, so a match draws from every loaded question.
  size_t mc = 0, fe = 0;
  // Index d holds difficulty d + 1. The sums equal the loaded totals only if no question is held
  // back by its difficulty.
  for (int d = 0; d < 3; ++d) {
    EXPECT_GT(report.matchMultiChoice[d], 0u) << "difficulty " << d + 1;
    EXPECT_GT(report.matchFreeEntry[d], 0u) << "difficulty " << d + 1;
    mc += report.matchMultiChoice[d];
    fe += report.matchFreeEntry[d];
  }
  EXPECT_EQ(mc, report.multiChoice);
  EXPECT_EQ(fe, report.freeEntry);
}

TEST(ContentCheck, ReportsWhatAMatchDrawsFromUnderTheBankSettings) {
  TempContent dir;
  WriteValidContent(dir);
  // These four questions have difficulties 1, 2, 3 and 3. The fixture adds one of difficulty 1,
  // which gives the 2/1/2 of the first row.
  dir.Write("questions/multi_choice/art.json", R"({"questions": [
    {"question": "Easy?", "answers": ["A", "B", "C", "D"], "difficulty": 1},
    {"question": "Keen?", "answers": ["A", "B", "C", "D"], "difficulty": 2},
    {"question": "Hard?", "answers": ["A", "B", "C", "D"], "difficulty": 3},
    {"question": "Harder?", "answers": ["A", "B", "C", "D"], "difficulty": 3}]})");
  const struct {
    bool useDiff2, useDiff3;
    size_t mc[3];
    const char* line;
  } cases[] = {
      {true, true, {2, 1, 2}, "a match draws from (difficulty 1, 2 and 3 asked): multiple choice 5 (difficulty 1/2/3: 2/1/2)"},
      {false, false, {2, 0, 0}, "a match draws from (difficulty 1 asked): multiple choice 2 (difficulty 1/2/3: 2/0/0)"},
      {false, true, {2, 0, 2}, "a match draws from (difficulty 1 and 3 asked): multiple choice 4 (difficulty 1/2/3: 2/0/2)"},
  };
  for (const auto& c : cases) {
    ContentRules rules = SmallRules();
    // Only the bank settings change between rows; the files stay the same. Turning a difficulty
    // off empties its slot without moving its questions elsewhere: without difficulty 2, 2/1/2
    // becomes 2/0/2, four in all.
    rules.bank = {c.useDiff2, c.useDiff3};
    const ContentReport report = CheckContent(dir.Store(), rules);
    EXPECT_TRUE(report.problems.empty()) << All(report);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(report.matchMultiChoice[d], c.mc[d]) << c.line;
    EXPECT_EQ(report.matchFreeEntry[1], c.useDiff2 ? 1u : 0u) << c.line;  // the fixture's one typed question
    bool printed = false;
    // Compares only the start of each summary line, so text after the multiple choice counts does
    // not matter.
    for (const std::string& line : report.summary) printed = printed || line.rfind(c.line, 0) == 0;
    EXPECT_TRUE(printed) << c.line;
  }
}

// The baseline for the tests that alter this fixture: if it fails, their problems may come from
// the fixture and not from the file they write.
TEST(ContentCheck, ValidFixturePasses) {
  TempContent dir;
  WriteValidContent(dir);
  const ContentReport report = CheckContent(dir.Store(), SmallRules());
  EXPECT_TRUE(report.problems.empty()) << All(report);
  EXPECT_EQ(report.OkLine(), "content ok: mc=1 fe=1 quests=15 names=2 countries=1");
}

// Each row puts one faulty file into a valid folder. The file at fault and the file reported can
// differ: a broken flag picture is reported under countries.json, at the country that uses it.
TEST(ContentCheck, EachFaultIsReportedWithFileEntryAndRule) {
  // Positions in the expected messages count characters from 1, not bytes: "Apple " is six
  // characters, so the emoji after it is character 7. The literal holding "Hid" is split before
  // "den" because d and e are hex digits and would otherwise be read as part of the \x8B escape.
  const struct {
    const char* what;
    std::string file, text;
    std::string expectFile, expectEntry, expectRule;
  } cases[] = {
      {"malformed file", "questions/multi_choice/science.json", "{\"questions\": [", "questions/multi_choice/science.json",
       "", "JSON"},
      {"three answers", "questions/multi_choice/science.json",
       R"({"questions": [{"question": "Three?", "answers": ["A", "B", "C"], "difficulty": 1}]})",
       "questions/multi_choice/science.json", "Three?", "needs 4 answers"},
      {"duplicate answers", "questions/multi_choice/science.json",
       R"({"questions": [{"question": "Twice?", "answers": ["A", "B", "A", "C"], "difficulty": 1}]})",
       "questions/multi_choice/science.json", "Twice?", "distinct"},
      {"answers that read alike", "questions/multi_choice/science.json",
       R"({"questions": [{"question": "Alike?", "answers": ["São Paulo", "Lima", "Sao-Paulo", "Quito"], "difficulty": 1}]})",
       "questions/multi_choice/science.json", "Alike?", "differ only in case"},
      {"long typed answer", "questions/free_entry/maths.json",
       R"({"questions": [{"question": "Long?", "answers": ["Supercalifragilistic expialidocious"], "difficulty": 1}]})",
       "questions/free_entry/maths.json", "Long?", "characters to type"},
      {"variant that folds to nothing", "questions/free_entry/maths.json",
       R"({"questions": [{"question": "Dash?", "answers": ["Dash"], "acceptedAnswers": [" - "], "difficulty": 1}]})",
       "questions/free_entry/maths.json", "Dash?", "never be typed"},
      {"long variant that adds nothing", "questions/free_entry/maths.json",
       R"({"questions": [{"question": "Days?", "answers": ["1440"], "acceptedAnswers": ["one thousand four hundred and forty"], "difficulty": 1}]})",
       "questions/free_entry/maths.json", "Days?", "reads like \"1440\": drop it"},
      {"variant the field refuses", "questions/free_entry/maths.json",
       R"({"questions": [{"question": "Tab?", "answers": ["Tab"], "acceptedAnswers": ["T\tAB"], "difficulty": 1}]})",
       "questions/free_entry/maths.json", "Tab?", "characters the answer field refuses"},
      {"numeric flag on words", "questions/free_entry/maths.json",
       R"({"questions": [{"question": "Word?", "answers": ["Seven"], "difficulty": 1, "typeNumerical": true}]})",
       "questions/free_entry/maths.json", "Word?", "not all digits"},
      {"quest index out of place", "quests/quests.json", QuestsJson(3), "quests/quests.json", "", "position"},
      {"missing flag", "countries/countries.json",
       R"({"countries": [{"id": "FR", "name": "France", "flagSmall": "countries/flags/none.png", "flagLarge": "countries/flags/fr.png"}]})",
       "countries/countries.json", "", "not found"},
      {"undecodable flag", "countries/flags/fr.png", "not a png", "countries/countries.json", "FR", "not shown: not a PNG"},
      {"name listed twice", "names/names.json", R"({"names": ["Ann", "ANN"]})", "names/names.json", "ANN", "twice"},
      {"an answer the font cannot draw", "questions/multi_choice/science.json",
       "{\"questions\": [{\"question\": \"Fruit?\", \"answers\": [\"Apple \xF0\x9F\x8D\x8E\", \"B\", \"C\", \"D\"], \"difficulty\": 1}]}",
       "questions/multi_choice/science.json", "Fruit?", "U+1F34E at character 7, which the font cannot draw"},
      {"a zero-width character in a question", "questions/multi_choice/science.json",
       "{\"questions\": [{\"question\": \"Hid\xE2\x80\x8B" "den?\", \"answers\": [\"A\", \"B\", \"C\", \"D\"], \"difficulty\": 1}]}",
       "questions/multi_choice/science.json", "Hid", "invisible character U+200B at character 4"},
      {"a control character in a typed form", "questions/free_entry/maths.json",
       R"({"questions": [{"question": "Tab?", "answers": ["Tab"], "acceptedAnswers": ["T\tb"], "difficulty": 1}]})",
       "questions/free_entry/maths.json", "Tab?", "holds the control or invisible character U+0009 at character 2"},
      {"a name with an escape code", "names/names.json", R"({"names": ["Ann", "\u001b[31mRed"]})", "names/names.json",
       "[31mRed", "U+001B at character 1"},
      {"an empty category file", "questions/free_entry/history.json", R"({"questions": []})",
       "questions/free_entry/history.json", "", "gives no question"},
  };
  for (const auto& c : cases) {
    // A new folder for each row keeps one row's fault from showing up in the next.
    TempContent dir;
    WriteValidContent(dir);
    dir.Write(c.file, c.text);
    const ContentReport report = CheckContent(dir.Store(), SmallRules());
    // Asks for the expected problem among those reported, so a fault that breaks further rules
    // still passes its row.
    EXPECT_TRUE(Reports(report, c.expectFile, c.expectEntry, c.expectRule)) << c.what << ":\n" << All(report);
  }
}

TEST(ContentCheck, NoOneWordingTakesMoreThanItsShareOfTheBank) {
  // In these examples a closing name or quoted title is cut off, leaving the wording that
  // questions share. A sum, or a question that goes on after its capitalised word, is kept whole
  // and so groups only with itself.
  EXPECT_EQ(quizdown::QuestionTemplate("On which continent is the Federated States of Micronesia?"), "On which continent is");
  EXPECT_EQ(quizdown::QuestionTemplate("What is 7 x 8?"), "What is 7 x 8?");
  EXPECT_EQ(quizdown::QuestionTemplate("Who painted 'The Starry Night'?"), "Who painted");
  EXPECT_EQ(quizdown::QuestionTemplate("Which English king had six wives?"), "Which English king had six wives?");
  TempContent dir;
  WriteValidContent(dir);
  // Builds five questions that differ only in the country, then one of another wording. The comma
  // goes before each question but the first, which keeps the JSON valid.
  std::string questions;
  for (const char* country : {"France", "Peru", "Chad", "Laos", "Fiji"})
    questions += std::string(questions.empty() ? "" : ",") + R"({"question": "On which continent is )" + country +
                 R"(?", "answers": ["A", "B", "C", "D"], "difficulty": 1})";
  questions += R"(, {"question": "What is the odd one out?", "answers": ["A", "B", "C", "D"], "difficulty": 1})";
  dir.Write("questions/multi_choice/geography.json", "{\"questions\": [" + questions + "]}");
  ContentRules rules = SmallRules();
  rules.maxTemplateShare = 0.5;  // 5 of the 8 questions in the bank share a wording
  const ContentReport report = CheckContent(dir.Store(), rules);
  EXPECT_TRUE(Reports(report, "questions/multi_choice/geography.json", "On which continent is ...", "5 questions"))
      << All(report);
  // The share is 5 / 8 = 0.625: over the limit of 0.5 above, under 0.7 here, so the same files now
  // pass.
  rules.maxTemplateShare = 0.7;
  EXPECT_TRUE(CheckContent(dir.Store(), rules).problems.empty());
}

// A long accepted form is listed in the summary and is not a problem. "Sir Winston Churchill" has
// 21 characters and the field holds its first 20, so it is listed; "Winston Churchill" has 17 and
// fits, which leaves the count at 1.
TEST(ContentCheck, ListsTheFormsOnlyAFullFieldReaches) {
  TempContent dir;
  WriteValidContent(dir);
  dir.Write("questions/free_entry/history.json", R"({"questions": [{"question": "PM?", "answers": ["Churchill"],
    "acceptedAnswers": ["Sir Winston Churchill", "Winston Churchill"], "difficulty": 1}]})");
  const ContentReport report = CheckContent(dir.Store(), SmallRules());
  EXPECT_TRUE(report.problems.empty()) << All(report);
  std::string summary;
  for (const std::string& line : report.summary) summary += line + "\n";
  EXPECT_NE(summary.find("counted once the field holds their start: 1\n"
                         "  questions/free_entry/history.json, \"PM?\": \"Sir Winston Churchill\" (the field holds "
                         "\"SIR WINSTON CHURCHIL\")\n"),
            std::string::npos)
      << summary;
}

TEST(ContentCheck, CommandPrintsSummaryAndFailsOnProblems) {
  TempContent dir;
  WriteValidContent(dir);
  dir.Write("questions/multi_choice/science.json", "{\"questions\": [");
  // popen reads only standard output, so 2>&1 brings the error stream into the same text.
  const std::string command = std::string(QUIZDOWN_BINARY) + " check-content --content " +
                              dir.Store().Describe() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // pclose gives a wait status, not the bare exit code, so it is compared only with zero; the
  // exact code is checked below through ProcessResult.
  const int status = pclose(pipe);
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find("problem: questions/multi_choice/science.json"), std::string::npos) << output;
  EXPECT_NE(output.find("content has"), std::string::npos) << output;

  // Text from the files reaches the terminal with its control bytes spelled out.
  dir.Write("names/names.json", R"({"names": ["Ann", "\u001b]0;owned\u0007Bob"]})");
  const testing_support::ProcessResult escaped = testing_support::Quizdown("check-content --content " + dir.Store().Describe());
  EXPECT_EQ(escaped.exitCode, 1);
  EXPECT_EQ(escaped.output.find_first_of("\x1b\x07"), std::string::npos) << escaped.output;
  EXPECT_NE(escaped.output.find("names/names.json, \"\\x1B]0;owned\\x07Bob\": the name holds the control"), std::string::npos)
      << escaped.output;

  // With no --content option the command checks the shipped content. Each read replaces the one
  // before, so last ends up as the closing line, which must be the ok line.
  FILE* shipped = popen((std::string(QUIZDOWN_BINARY) + " check-content").c_str(), "r");
  ASSERT_NE(shipped, nullptr);
  std::string last, line;
  while (fgets(buffer, sizeof buffer, shipped)) last = buffer;
  EXPECT_EQ(pclose(shipped), 0);
  EXPECT_EQ(last.rfind("content ok: mc=", 0), 0u) << last;
}

}  // namespace
