/*
 * Runs the buildfile command on small files written for each test and checks exit code, message
 * and the file's contents afterwards. In these cases a file that cannot be edited gives 1 and an
 * unusable value gives 2. Refused edits must leave the file as it was, so the tests read it back
 * and compare it with the text they wrote.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/services/file_system.h"
#include "support/quizdown_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::Quizdown;

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// Removes the old file first, since an earlier run can have left it read-only. A failed write is
// recorded but does not stop the test, as ASSERT cannot be used in a function that returns a
// value.
std::string Fixture(const std::string& name, const std::string& text) {
  const std::string path = std::string(QUIZDOWN_TEST_TMP) + "/buildfile-" + name;
  std::filesystem::remove(path);
  EXPECT_TRUE(platform::WriteWholeFileAtomic(path, text));
  return path;
}

TEST(BuildFileCommand, AFileTheTreeCannotKeepIsShownWithAWarningAndNeverChangedInPlace) {
  const std::string allman = "android\n{\n    minSdk 21\n}\n";
  const std::string path = Fixture("allman.gradle", allman);
  const ProcessResult print = Quizdown("buildfile print " + path);
  EXPECT_EQ(print.exitCode, 0) << print.output;
  EXPECT_NE(print.output.find("warning: " + path + " line 2: a brace with no name"), std::string::npos) << print.output;

  for (const std::string args : {"append --in-place " + path + " android 'targetSdk 34'",
                                 "set --in-place " + path + " '' minSdk 'minSdk 24'", "remove --in-place " + path + " '' minSdk"}) {
    const ProcessResult run = Quizdown("buildfile " + args);
    EXPECT_EQ(run.exitCode, 1) << args << ": " << run.output;
    EXPECT_EQ(Lines(run.output), 1u) << run.output;
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
    // A failed read becomes empty text, which differs from the fixture and so fails the check.
    EXPECT_EQ(platform::ReadWholeFile(path).value_or(""), allman) << args;
  }
}

TEST(BuildFileCommand, RefusesDeepNestingBadValuesAndAReadOnlyFile) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "a{";
  const ProcessResult tooDeep = Quizdown("buildfile print " + Fixture("deep.gradle", deep));
  EXPECT_EQ(tooDeep.exitCode, 1);
  EXPECT_EQ(Lines(tooDeep.output), 1u) << tooDeep.output.substr(0, 200);
  EXPECT_NE(tooDeep.output.find("line 1: blocks nest deeper than 1000"), std::string::npos) << tooDeep.output.substr(0, 200);

  const std::string plain = "android {\n    minSdk 21\n}\n";
  const std::string path = Fixture("plain.gradle", plain);
  // One value closes a block it did not open, one opens a block it does not close, and one holds a
  // real line break.
  for (const char* value : {"'minSdk 24 }'", "'x {'", "'minSdk 24\nfoo'"}) {
    const ProcessResult run = Quizdown("buildfile set --in-place " + path + " android minSdk " + value);
    EXPECT_EQ(run.exitCode, 2) << value << ": " << run.output;
    EXPECT_EQ(Lines(run.output), 1u) << run.output;
  }
  const ProcessResult append = Quizdown("buildfile append " + path + " android 'a { b'");
  EXPECT_EQ(append.exitCode, 2) << append.output;

  // Replacing a file by rename needs write permission only on its folder, so the command has to
  // heed the file's own mode.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const ProcessResult readOnly = Quizdown("buildfile append --in-place " + path + " android 'targetSdk 34'");
  EXPECT_EQ(readOnly.exitCode, 1) << readOnly.output;
  EXPECT_NE(readOnly.output.find("mode 0444"), std::string::npos) << readOnly.output;
  // The refused set commands above used this same file, so this covers them too.
  EXPECT_EQ(platform::ReadWholeFile(path).value_or(""), plain);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits, leaving the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

}  // namespace
