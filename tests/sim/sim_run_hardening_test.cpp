// A long sim run on damaged saved state and under signals: it refuses what it cannot go on from, and a
// signal ends it at once with every completed match kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/quizdown_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::QuizdownApart;
using testing_support::RunShell;

std::string Folder(const std::string& name) {
  const std::string folder = std::string(QUIZDOWN_TEST_TMP) + "/" + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

nlohmann::json ReadJson(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// Values past what a run reaches, each of which would make a frame step for ever or overflow a count.
TEST(SimRunHardening, ASavedClockOutOfItsRangeIsRefused) {
  const std::string folder = Folder("sim-run-clock");
  ASSERT_EQ(QuizdownApart("sim --matches 1 --bot-skill 0 --seed 3 --data-dir " + folder).exitCode, 0);
  const nlohmann::json good = ReadJson(folder + "/sim-run.json");
  ASSERT_TRUE(good.is_object());
  struct Case {
    const char* field;
    nlohmann::json value;
  };
  const Case cases[] = {{"time", 1e17},      {"unscaledTime", 1e17}, {"fixedTime", 1e17},
                        {"timeScale", 1e300}, {"fixedTime", 0.0},     {"frameCount", 9223372036854775807LL}};
  for (const Case& c : cases) {
    nlohmann::json damaged = good;
    damaged["clock"][c.field] = c.value;
    if (std::string(c.field) == "time") damaged["clock"]["fixedTime"] = c.value;  // past the one-step check
    std::ofstream(folder + "/sim-run.json") << damaged.dump();
    const ProcessResult run = QuizdownApart("sim --matches 1 --bot-skill 0 --resume --data-dir " + folder, 10);
    EXPECT_EQ(run.exitCode, 2) << c.field << ": " << run.errors;
    EXPECT_NE(run.errors.find(std::string("\"clock\".\"") + c.field + "\""), std::string::npos) << run.errors;
  }
}

// Told to stop in the middle of a match, the run ends within a second; the matches it saved are the ones
// it printed, and it says which one it dropped.
TEST(SimRunHardening, ASignalEndsTheRunAtOnceKeepingWhatIsComplete) {
  for (const auto& [signal, exitCode] : {std::pair{"INT", 130}, std::pair{"TERM", 143}}) {
    const std::string folder = Folder(std::string("sim-run-signal-") + signal);
    const std::string script =
        "cd " + folder + " && (" + std::string(QUIZDOWN_BINARY) +
        " sim --matches 100000 --bot-skill 1 --seed 3 --data-dir . >out 2>err & pid=$!; "
        // Once the first match is counted, so the signal lands inside a later one (the sanitizer build
        // takes a while before its first match).
        "while ! grep -q '^match 1:' out 2>/dev/null; do sleep 0.01; done; sleep 0.05; "
        "kill -" + signal + " $pid; start=$(date +%s%N); wait $pid; code=$?; "
        "echo \"$code $(( ($(date +%s%N) - start) / 1000000 ))\")";
    const ProcessResult shell = RunShell(script);
    int code = 0;
    long milliseconds = 0;
    ASSERT_EQ(std::sscanf(shell.output.c_str(), "%d %ld", &code, &milliseconds), 2) << shell.output;
    EXPECT_EQ(code, exitCode) << signal;
    EXPECT_LT(milliseconds, 1000) << signal;
    std::stringstream out, err;
    out << std::ifstream(folder + "/out").rdbuf();
    err << std::ifstream(folder + "/err").rdbuf();
    const std::string printed = out.str();
    out.seekg(0);
    int matches = 0;
    for (std::string line; std::getline(out, line);) matches += line.rfind("match ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ReadJson(folder + "/sim-run.json")["matchesPlayed"], matches) << printed;
    EXPECT_NE(printed.find("summary: matches=" + std::to_string(matches)), std::string::npos) << printed;
    EXPECT_NE(err.str().find("quizdown: stopped in match " + std::to_string(matches + 1) + ", which is not counted"),
              std::string::npos)
        << err.str();
  }
}

std::string RunHash(const std::string& printed) {
  const auto at = printed.rfind("\nhash: ");
  return at == std::string::npos ? "" : printed.substr(at + 7, 16);
}

// Killed in the middle of a match, a run resumes from the saved game as it stood after the last match
// it counted: every match counts once, nothing half-written stays, and the run ends as if never stopped.
TEST(SimRunHardening, AResumeAfterAKillCountsEveryMatchOnce) {
  const std::string whole = Folder("sim-run-whole"), killed = Folder("sim-run-killed");
  const std::string run = " sim --matches 4 --bot-skill 0.8 --seed 11 --hash";
  const ProcessResult uninterrupted = QuizdownApart(run + " --data-dir " + whole);
  ASSERT_EQ(uninterrupted.exitCode, 0) << uninterrupted.errors;
  const ProcessResult shell = RunShell("cd " + killed + " && (" + std::string(QUIZDOWN_BINARY) + run +
                                       " --data-dir . >/dev/null 2>&1 & pid=$!; "
                                       "until grep -qs '\"matchesPlayed\": [12]' sim-run.json; do sleep 0.005; done; "
                                       "sleep 0.02; kill -KILL $pid; wait $pid; echo $?)");
  ASSERT_EQ(shell.output, "137\n") << "the run ended before it was killed";
  const int counted = ReadJson(killed + "/sim-run.json")["matchesPlayed"];
  ASSERT_LT(counted, 4);
  const ProcessResult resumed =
      QuizdownApart("sim --matches " + std::to_string(4 - counted) + " --bot-skill 0.8 --hash --resume --data-dir " + killed);
  ASSERT_EQ(resumed.exitCode, 0) << resumed.errors;
  EXPECT_EQ(RunHash(resumed.output), RunHash(uninterrupted.output)) << resumed.output;
  for (const char* file : {"prefs.json", "leaderboard.json", "analytics.jsonl"}) {
    std::stringstream a, b;
    a << std::ifstream(whole + "/" + file).rdbuf();
    b << std::ifstream(killed + "/" + file).rdbuf();
    EXPECT_EQ(a.str(), b.str()) << file;
  }
  for (const auto& entry : std::filesystem::directory_iterator(killed))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
