// A data folder that takes no writes is told about once a run, naming the folder, however many saves a
// match makes; one that is a file is told once and never tried.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/temp_folder.h"
#include "support/quizdown_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::Occurrences;
using testing_support::Quizdown;

std::string Match(const std::string& data) { return "sim --matches 2 --bot-skill 1 --seed 2 --data-dir " + data; }

TEST(UnwritableDataFolder, AFolderThatCannotBeMadeIsToldOnceAMatchNamingIt) {
  const ProcessResult run = Quizdown(Match("/proc/nope"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Occurrences(run.output, "not saved"), 1u) << run.output;
  EXPECT_NE(run.output.find("not saved: cannot create a file beside /proc/nope/"), std::string::npos) << run.output;
  EXPECT_EQ(Occurrences(run.output, ".tmp-"), 0u) << run.output;
}

TEST(UnwritableDataFolder, AFileInPlaceOfTheFolderIsToldOnceAndNeverWrittenTo) {
  testing_support::TempFolder tmp;
  const std::string data = tmp.File("data");
  testing_support::WriteBytes(data, "mine");
  const ProcessResult run = Quizdown(Match(data));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Occurrences(run.output, "The data folder " + data + " is a file, not a folder; playing without saving."), 1u)
      << run.output;
  for (const char* store : {"Preferences", "Leaderboard", "Analytics", "folder not created"})
    EXPECT_EQ(Occurrences(run.output, store), 0u) << store << ": " << run.output;
  EXPECT_EQ(testing_support::ReadBytes(data), "mine");
}

}  // namespace
