/*
 * Puts something other than a regular file where a content file belongs, and checks that the
 * loaders and the content check report it rather than read it. Each case starts from a fresh valid
 * fixture, swaps one kind from the shared table in through Replace, and looks for that kind's own
 * wording in the messages. The question file case also goes through the built command. A reader
 * that simply opened these paths could wait forever on a FIFO or read a device without end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "content/content_check.h"
#include "content/country_loader.h"
#include "content/question_loader.h"
#include "content/valid_content.h"
#include "support/log_capture.h"
#include "support/temp_content.h"

namespace {

namespace fs = std::filesystem;
using platform::LogLevel;
using testing_support::TempContent;

// What can stand where a content file belongs, and how a message names it.
struct NotAFile {
  const char* what;
  // Called with a path that is free and whose parent folder exists; Replace sees to both.
  std::function<void(const fs::path&)> make;
  const char* named;
};
// The FIFO must stay at index 1, where the country table test picks it out. Link targets are
// relative to the link's own folder, so a link to its own file name loops.
const NotAFile kNotFiles[] = {
    {"a folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }, "a folder, not a file"},
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a FIFO, not a file"},
    {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "leads round in a loop"},
    {"a link to nothing", [](const fs::path& p) { fs::create_symlink("gone.json", p); }, "leads nowhere"},
    {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "a device, not a file"},
};

// The old file has to go first, because mkfifo and create_symlink fail on a name already taken.
// Removing a missing file is no error, so this also works for files the fixture lacks.
void Replace(const TempContent& dir, const std::string& file, const NotAFile& with) {
  fs::remove(dir.Path(file));
  fs::create_directories(dir.Path(file).parent_path());
  with.make(dir.Path(file));
}

// If the command cannot be started, status is left untouched; the caller sets it to 0 beforehand,
// so its check for a failing status then fails as it should.
std::string CheckOutput(const TempContent& dir, int* status) {
  const std::string command = std::string(QUIZDOWN_BINARY) + " check-content --content " + dir.Store().Describe() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  *status = pclose(pipe);
  return output;
}

// A question file that is not a file: the game warns and plays the other files' questions; the check fails.
TEST(ContentFiles, AQuestionFileThatIsNotAFileIsReported) {
  for (const NotAFile& kind : kNotFiles) {
    TempContent dir;
    testing_support::WriteValidContent(dir);
    dir.Write("questions/multi_choice/art.json",
              R"({"questions": [{"question": "Which?", "answers": ["A", "B", "C", "D"], "difficulty": 1}]})");
    const std::string file = "questions/multi_choice/science.json";
    Replace(dir, file, kind);

    const quizdown::QuestionLoad load = quizdown::LoadQuestions(dir.Store());
    // The fixture's own question was in the replaced file, so the one left comes from art.json.
    EXPECT_EQ(load.lists.questions_mc_diff1.size(), 1u) << kind.what << ": the other file still loads";
    ASSERT_EQ(load.errors.size(), 1u) << kind.what;
    EXPECT_EQ(load.errors[0].file, file);
    EXPECT_TRUE(load.errors[0].warning) << kind.what;
    EXPECT_NE(load.errors[0].problem.find(kind.named), std::string::npos) << kind.what << ": " << load.errors[0].problem;
    testing_support::LogCapture log;
    quizdown::LogContentErrors(load.errors);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, file + ": cannot be read")) << kind.what;

    const quizdown::ContentReport report = quizdown::CheckContent(dir.Store(), testing_support::SmallRules());
    // Exactly one: the unreadable file must not set off further problems.
    ASSERT_EQ(report.problems.size(), 1u) << kind.what;
    EXPECT_EQ(report.problems[0].file, file);

    int status = 0;
    const std::string output = CheckOutput(dir, &status);
    EXPECT_NE(status, 0) << kind.what;
    // The command is not given SmallRules, so other problems may be printed too; only this one is
    // looked for.
    EXPECT_NE(output.find("problem: " + file), std::string::npos) << output;
    EXPECT_EQ(output.find("content ok"), std::string::npos) << output;
  }
}

// Files read by name (the country table, a flag, a font, any other data file) are refused the same way and
// never waited on.
TEST(ContentFiles, FilesReadByNameThatAreNotFilesAreReported) {
  const struct {
    const char* file;
    const char* reported;  // in the check's problems
  } cases[] = {
      {"countries/countries.json", "countries/countries.json: cannot be read: "},
      {"countries/flags/fr.png", "flag file \"countries/flags/fr.png\" cannot be read: "},
      {"fonts/quicksand-bold.ttf", "fonts/quicksand-bold.ttf: cannot be read"},
      {"publisher/extra.json", "publisher/extra.json: cannot be read"},
  };
  // Four files by five kinds, twenty folders in all.
  for (const auto& c : cases)
    for (const NotAFile& kind : kNotFiles) {
      TempContent dir;
      testing_support::WriteValidContent(dir);
      Replace(dir, c.file, kind);
      const quizdown::ContentReport report = quizdown::CheckContent(dir.Store(), testing_support::SmallRules());
      std::string all;
      for (const auto& p : report.problems) all += p.Message() + "\n";
      EXPECT_NE(all.find(c.reported), std::string::npos) << c.file << " as " << kind.what << ":\n" << all;
      EXPECT_NE(all.find(kind.named), std::string::npos) << c.file << " as " << kind.what << ":\n" << all;
    }
}

TEST(ContentFiles, AFifoCountryTableDoesNotHoldTheGameUp) {
  TempContent dir;
  testing_support::WriteValidContent(dir);
  // Opening a FIFO to read normally waits for a writer, and none comes here, so a loader that did
  // so would hang the test instead of failing it.
  Replace(dir, quizdown::kCountriesFile, kNotFiles[1]);
  const quizdown::CountryLoad load = quizdown::LoadCountries(dir.Store());
  EXPECT_TRUE(load.countries.empty());
  ASSERT_FALSE(load.errors.empty());
  EXPECT_NE(load.errors[0].problem.find("cannot be read: a FIFO, not a file"), std::string::npos) << load.errors[0].problem;
}

}  // namespace
