/*
 * Checks the rules that simulated matches are held to, and the files a run leaves on disk. The
 * rule checks return an empty optional when the rule holds and a message when it is broken, so the
 * tests read a value as failure and search its text for the detail that matters. The log check is
 * a plain yes or no. The file tests write real files in a folder of their own, then damage, age or
 * delete them and load again, so their steps depend on the order they are in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/file_preference_store.h"
#include "sim/expected_log.h"
#include "sim/match_invariants.h"
#include "sim/sim_run_state.h"

namespace {

using platform::LogLevel;

// Reads the whole file through stream iterators. A file that can't be opened gives an empty
// string, not an error.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Wipes what an earlier run left, so a test starts from an empty folder. Each test needs its own
// name, or one would delete the other's files.
std::filesystem::path Folder(const std::string& name) {
  const auto path = std::filesystem::path(QUIZDOWN_TEST_TMP) / "match_invariants" / name;
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

TEST(MatchInvariants, PlayersLeftFollowTheDrawsAndAreFourInTheFinal) {
  struct Case {
    int round, rounds;
    bool final;
    int players;
    bool holds;
  };
  // Rounds count from 0, so round 5 of 5 is already past the end. The limits are inclusive: the
  // first of five rounds accepts 826 to 1031 players and refuses 825 and 1032. Four players pass
  // in round 4 of 5 only when it is flagged as the final, and the same flag in round 2 is refused.
  const Case cases[] = {
      {0, 5, false, 826, true},   {0, 5, false, 1031, true},  {0, 5, false, 825, false}, {0, 5, false, 1032, false},
      {1, 5, false, 615, true},   {1, 5, false, 845, true},   {1, 5, false, 614, false}, {1, 5, false, 846, false},
      {3, 5, false, 193, true},   {3, 5, false, 192, false},  {4, 5, true, 4, true},     {4, 5, true, 5, false},
      {4, 5, false, 4, false},    {2, 5, true, 4, false},     {5, 5, false, 900, false}, {-1, 5, false, 900, false},
      {0, 1, false, 900, true},  // a one-round match has no final
  };
  for (const Case& c : cases) {
    const auto why = quizdown::CheckPlayersLeft(c.round, c.rounds, c.final, c.players);
    EXPECT_EQ(!why.has_value(), c.holds) << "round " << c.round << " of " << c.rounds << (c.final ? " (final)" : "")
                                         << " with " << c.players << ": " << why.value_or("holds");
  }
}

TEST(MatchInvariants, AQuestionMayBeAskedOncePerMatch) {
  quizdown::QuestionLedger ledger;
  EXPECT_FALSE(ledger.Drawn("What is the name of our galaxy?"));
  EXPECT_FALSE(ledger.Drawn("Who painted the Mona Lisa?"));
  // The second draw of the same text returns a message quoting the question. Clear then forgets
  // the draws, as for a new match, and the text is accepted again.
  const auto again = ledger.Drawn("What is the name of our galaxy?");
  ASSERT_TRUE(again);
  EXPECT_NE(again->find("our galaxy"), std::string::npos);
  ledger.Clear();
  EXPECT_FALSE(ledger.Drawn("What is the name of our galaxy?"));
}

TEST(MatchInvariants, OnlyTheGamesOwnInformationLinesAreExpected) {
  struct Case {
    LogLevel level;
    const char* text;
    bool expected;
  };
  // Level and text must both match: the haptic line passes as information and is refused as a
  // warning.
  const Case cases[] = {
      {LogLevel::Info, "Haptic: Selection", true},
      {LogLevel::Info, "Reporting score 3 to leaderboard: quizdown_match_victories", true},
      {LogLevel::Info, "Reported score successfully.", true},
      {LogLevel::Info, "Social authentication successful.", true},
      {LogLevel::Info, "Quest completed: Win a match", true},
      {LogLevel::Info, "Advertisement configuration not present", true},
      {LogLevel::Info, "OnDashLevelEnded after the round was settled; the first result stands.", true},
      {LogLevel::Info, "Something nobody planned", false},
      {LogLevel::Warning, "Haptic: Selection", false},
      {LogLevel::Warning, "No multiple-choice questions left in this match; questions are skipped until the next match.", false},
      {LogLevel::Error, "Reported score successfully.", false},
  };
  for (const Case& c : cases) EXPECT_EQ(quizdown::IsExpectedLogLine(c.level, c.text), c.expected) << c.text;
}

TEST(MatchInvariants, ThePrefsFileMustLoadAndHoldWhatTheGameHolds) {
  const auto dir = Folder("prefs");
  const std::string path = (dir / "prefs.json").string();
  platform::FilePreferenceStore store(path);
  store.SetInt("LevelManager.MatchesPlayed", 3);
  store.SetString("DIP.Player.playerName", "Ana");
  // EndFrame writes the pending values to the file; until then the check would find the two apart.
  store.EndFrame();
  // The streamed part runs only when the expectation fails, which is when the second call has a
  // message to dereference.
  EXPECT_FALSE(quizdown::CheckPrefsFileLoads(store)) << *quizdown::CheckPrefsFileLoads(store);

  // A change the frame has not written yet: the file lags the game.
  store.SetInt("LevelManager.MatchesPlayed", 4);
  // The file still says 3 while the store holds 4, and the message must name the key that differs.
  const auto lagging = quizdown::CheckPrefsFileLoads(store);
  ASSERT_TRUE(lagging);
  EXPECT_NE(lagging->find("LevelManager.MatchesPlayed"), std::string::npos);
  store.EndFrame();
  EXPECT_FALSE(quizdown::CheckPrefsFileLoads(store));

  // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk before
  // the next check reads it.
  std::ofstream(path, std::ios::trunc) << "{\"version\": 1, \"values\": {\"LevelManager.Matc";
  const auto damaged = quizdown::CheckPrefsFileLoads(store);
  ASSERT_TRUE(damaged);
  EXPECT_NE(damaged->find("does not load"), std::string::npos) << *damaged;

  // For a store that has a path, a missing file is a failure too.
  std::filesystem::remove(path);
  EXPECT_TRUE(quizdown::CheckPrefsFileLoads(store));
  // A store kept in memory has no file to check.
  platform::MemoryPreferenceStore memory;
  EXPECT_FALSE(quizdown::CheckPrefsFileLoads(memory));
}

TEST(SimRunState, SavedAndLoadedAlikeAndDamageNamed) {
  const auto dir = Folder("state");
  const std::string path = (dir / quizdown::SimRunState::kFileName).string();
  quizdown::SimRunState state;
  // The largest unsigned 64-bit value: a trip through a signed integer or a double would change
  // it.
  state.seed = 18446744073709551615ULL;
  state.matchesPlayed = 7;
  state.botSkill = "random";
  state.botGuess = true;
  state.hash = 0x0123456789abcdefULL;
  state.time = 1234.5678901234567;
  state.unscaledTime = 1300.0000000001;
  state.fixedTime = 1234.56;
  state.timeScale = 0.6000000238418579;  // a float's value exactly
  state.frameCount = 98765;
  state.askedQuestions = "AAAAABD_____";  // ids 1 and the largest
  state.firstRepeatMatch = 6;
  ASSERT_TRUE(state.Save(path, nullptr));
  std::string error;
  const auto loaded = quizdown::SimRunState::Load(path, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->seed, state.seed);
  EXPECT_EQ(loaded->matchesPlayed, 7);
  EXPECT_EQ(loaded->botSkill, "random");
  EXPECT_TRUE(loaded->botGuess);
  EXPECT_EQ(loaded->hash, state.hash);
  // The clocks come back to the bit: the physics steps must fall where they did.
  EXPECT_EQ(loaded->time, state.time);
  EXPECT_EQ(loaded->unscaledTime, state.unscaledTime);
  EXPECT_EQ(loaded->fixedTime, state.fixedTime);
  EXPECT_EQ(loaded->timeScale, state.timeScale);
  EXPECT_EQ(loaded->frameCount, 98765);
  EXPECT_EQ(loaded->askedQuestions, state.askedQuestions);
  EXPECT_EQ(loaded->firstRepeatMatch, 6);
  // A run saved before the questions were kept goes on as one that met none again.
  nlohmann::json older = nlohmann::json::parse(ReadText(path));
  older.erase("askedQuestions");
  older.erase("firstRepeatMatch");
  std::ofstream(path, std::ios::trunc) << older.dump();
  // Both fields are absent here, and loading fills in 0 and an empty text instead of refusing the
  // file.
  const auto fromOlder = quizdown::SimRunState::Load(path, &error);
  ASSERT_TRUE(fromOlder) << error;
  EXPECT_EQ(fromOlder->firstRepeatMatch, 0);
  EXPECT_EQ(fromOlder->askedQuestions, "");
  // Seven matches were played, so 6 loaded above and 8 must be refused.
  older["firstRepeatMatch"] = 8;  // past the matches played
  std::ofstream(path, std::ios::trunc) << older.dump();
  EXPECT_FALSE(quizdown::SimRunState::Load(path, &error));
  // Back to a valid value, so that the next refusal can only come from the asked questions.
  older["firstRepeatMatch"] = 0;
  older["askedQuestions"] = "AAA";
  std::ofstream(path, std::ios::trunc) << older.dump();
  EXPECT_FALSE(quizdown::SimRunState::Load(path, &error));

  const char* damaged[] = {"", "[]", "{\"seed\": 5}", "{\"seed\": -5, \"matchesPlayed\": 1}",
                           "{\"seed\": 5, \"matchesPlayed\": 1, \"botSkill\": \"1\", \"botGuess\": false, \"hash\": \"xyz\"}"};
  for (const char* text : damaged) {
    std::ofstream(path, std::ios::trunc) << text;
    // Cleared each time, so a message left by the case before can't satisfy the search for the
    // path.
    error.clear();
    EXPECT_FALSE(quizdown::SimRunState::Load(path, &error)) << text;
    EXPECT_NE(error.find(path), std::string::npos) << text << ": " << error;
  }
  EXPECT_FALSE(quizdown::SimRunState::Load((dir / "none.json").string(), &error));
}

}  // namespace
