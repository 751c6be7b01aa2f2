/*
 * Exercises LocalLeaderboard against real files in a temporary folder: scores are reported, the
 * board is opened again from the same path, and the entries are compared. Reporting needs SignIn
 * first, while Entries can be read without it. Log capture shows whether loading stayed quiet or
 * warned about a damaged file.
 */
#include "platform/services/leaderboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "support/log_capture.h"
#include "temp_folder.h"

namespace {

using platform::LocalLeaderboard;

// Gives -1 unless the board has exactly one entry for the id, so a missing score cannot pass for a
// real one and a duplicate entry fails too.
std::int64_t Best(const LocalLeaderboard& board, const std::string& id) {
  const auto entries = board.Entries(id);
  return entries.size() == 1 ? entries[0].score : -1;
}

// Starts from false, so a callback that is not called before ReportScore returns fails just like a
// refusal. A score below the best still counts as accepted: 30 after 50 reports true and the best
// stays 50.
void Report(LocalLeaderboard& board, std::int64_t score, const std::string& id) {
  bool result = false;
  board.ReportScore(score, id, [&](bool ok) { result = ok; });
  EXPECT_TRUE(result) << score;
}

TEST(LocalLeaderboard, KeepsTheBestScoreAcrossReloads) {
  testing_support::TempFolder tmp;
  testing_support::LogCapture log;
  const std::string path = tmp.File("leaderboard.json");
  {
    LocalLeaderboard board(path);
    board.SignIn({});
    Report(board, 50, "weekly");
    Report(board, 30, "weekly");
    Report(board, 7, "daily");
    EXPECT_EQ(Best(board, "weekly"), 50);
  }
  {
    LocalLeaderboard board(path);
    board.SignIn({});
    EXPECT_EQ(Best(board, "weekly"), 50);
    EXPECT_EQ(Best(board, "daily"), 7);
    // Lower than the 50 that came from the file, so this shows that reloaded scores take part in
    // the comparison, not only those of this session.
    Report(board, 40, "weekly");
    Report(board, 5000000000, "daily");  // beyond 32 bits
  }
  LocalLeaderboard board(path);
  board.SetLocalProfile("Ana", "PT");
  EXPECT_EQ(Best(board, "weekly"), 50);
  EXPECT_EQ(Best(board, "daily"), 5000000000);
  EXPECT_TRUE(board.Entries("unknown").empty());
  ASSERT_EQ(board.Entries("weekly").size(), 1u);
  EXPECT_EQ(board.Entries("weekly")[0].playerName, "Ana");
  EXPECT_EQ(board.Entries("weekly")[0].countryId, "PT");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
}

TEST(LocalLeaderboard, ScoreBeforeSignInIsRefusedAndNotSaved) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("leaderboard.json");
  LocalLeaderboard board(path);
  // The result starts as true, so only a callback that really passes false can satisfy the test.
  bool called = false, result = true;
  board.ReportScore(10, "weekly", [&](bool ok) {
    called = true;
    result = ok;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(result);
  EXPECT_TRUE(board.Entries("weekly").empty());
  LocalLeaderboard reloaded(path);
  EXPECT_TRUE(reloaded.Entries("weekly").empty());
}

TEST(LocalLeaderboard, DamagedFileIsSetAsideAndTheBoardStartsEmptyWithAWarning) {
  testing_support::TempFolder tmp;
  const std::string path = tmp.File("leaderboard.json");
  // The unnamed stream closes at the end of this statement, so the cut-off JSON is complete on
  // disk before the board opens it.
  std::ofstream(path) << "{\"scores\": [1,";
  testing_support::LogCapture log;
  const auto writer = std::make_shared<platform::DiskWriter>();
  LocalLeaderboard board(path, true, writer);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Leaderboard file " + path +
                                                           " is damaged (not valid JSON); moved it to " + path +
                                                           ".damaged-1 and starting with no scores."));
  board.SignIn({});
  EXPECT_TRUE(board.Entries("weekly").empty());
  Report(board, 3, "weekly");
  // The save goes through the shared writer, so it must be flushed before a second board reads the
  // file.
  writer->Flush();
  EXPECT_EQ(Best(LocalLeaderboard(path), "weekly"), 3);
}

}  // namespace
