// Whole runs of the program's sim: the hash of a run's events, a run stopped and resumed, and a broken
// invariant stopping the run with what it takes to play it again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the built program as a child process and judges it from outside, by its exit code, its
// output and the files it leaves. Folder hands out an empty directory, Sim starts the program
// there and fills a SimRun, and Hashes and RunHash cut the comparable lines out of standard
// output. The hash tests compare runs with each other; the last one feeds in bad content and reads
// the report. Runs share progress only through --data-dir, so their order matters where two name
// the same folder.
struct SimRun {
  // Also the value when no pipe could be opened or the command did not exit normally, so neither
  // passes for a real exit code.
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

std::filesystem::path Folder(const std::string& name) {
  const auto path = std::filesystem::path(QUIZDOWN_TEST_TMP) / "match_series" / name;
  // Files left by an earlier test run must go: an old data folder could be resumed, and the
  // content copy below expects no files in its way.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SimRun Sim(const std::string& args, const std::filesystem::path& folder) {
  // Runs in the same folder overwrite this file, so it is read into the result before Sim returns.
  const auto errPath = folder / "stderr.txt";
  // The pipe carries standard output alone; the shell sends standard error to the file to keep the
  // two apart.
  const std::string command = std::string(QUIZDOWN_BINARY) + " sim " + args + " 2>" + errPath.string();
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  // A line longer than 511 characters arrives in pieces, which the appending joins again.
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  // Waits for the program to end, so the error file is complete when it is read below.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadFile(errPath);
  return run;
}

// The lines that carry hashes, without the timings of the match lines.
std::string Hashes(const std::string& out) {
  static const std::regex kHashLine(R"(^(hash[ :].*|match \d+: .* hash=[0-9a-f]{16})$)");
  // Only these two fields are cut; the rest of a match line stays part of the comparison.
  static const std::regex kTimings(R"( game_s=\S+ frames=\S+)");
  std::string kept;
  std::size_t at = 0;
  while (at < out.size()) {
    // A last line without a newline gives npos, which min turns into the end of the text; at then
    // lands one past it and the loop stops.
    const std::size_t end = std::min(out.find('\n', at), out.size());
    const std::string line = out.substr(at, end - at);
    if (std::regex_match(line, kHashLine)) kept += std::regex_replace(line, kTimings, "") + "\n";
    at = end + 1;
  }
  return kept;
}

std::string RunHash(const std::string& out) {
  std::smatch m;
  // The colon right after "hash" leaves out the round lines, such as "hash match=1 round=1". With
  // no run hash the result is empty, and two empty results compare equal.
  static const std::regex kRunHash(R"(\nhash: ([0-9a-f]{16})\n)");
  return std::regex_search(out, m, kRunHash) ? m[1].str() : "";
}

TEST(SimSeries, TheSameSeedHashesTheSameAndAnotherSeedDoesNot) {
  const auto dir = Folder("same");
  const SimRun first = Sim("--matches 1 --seed 5 --hash", dir);
  const SimRun second = Sim("--matches 1 --seed 5 --hash", dir);
  const SimRun other = Sim("--matches 1 --seed 6 --hash", dir);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Without this check, missing hashes would make the equality below pass on nothing.
  ASSERT_FALSE(RunHash(first.out).empty()) << first.out;
  // Every round hashed, each match and the run.
  EXPECT_NE(first.out.find("hash match=1 round=1 scene=\""), std::string::npos) << first.out;
  EXPECT_EQ(Hashes(first.out), Hashes(second.out));
  EXPECT_NE(RunHash(first.out), RunHash(other.out));
  // A data folder (preferences on disk instead of in memory) plays the same run.
  const SimRun onDisk = Sim("--matches 1 --seed 5 --hash --data-dir " + (dir / "data").string(), dir);
  EXPECT_EQ(Hashes(onDisk.out), Hashes(first.out));
}

TEST(SimSeries, ARunStoppedBetweenMatchesAndResumedPlaysAsIfNeverStopped) {
  const auto dir = Folder("resume");
  const SimRun whole = Sim("--matches 2 --seed 9 --bot-skill 0.7 --hash --data-dir " + (dir / "whole").string(), dir);
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  const std::string parts = (dir / "parts").string();
  const SimRun start = Sim("--matches 1 --seed 9 --bot-skill 0.7 --hash --data-dir " + parts, dir);
  // No seed is given here: it has to come from the saved run. One match more makes 1 + 1 = 2, the
  // length of the whole run.
  const SimRun rest = Sim("--matches 1 --resume --bot-skill 0.7 --hash --data-dir " + parts, dir);
  ASSERT_EQ(rest.exitCode, 0) << rest.err;
  // The rest's own run hash goes on from the saved chain, so it is the whole run's.
  const std::string wholeHashes = Hashes(whole.out);
  const std::string partHashes = Hashes(start.out) + Hashes(rest.out);
  EXPECT_EQ(RunHash(rest.out), RunHash(whole.out));
  // Compared from match 2 on, because the first part also prints a run hash after match 1, which
  // the whole run does not. If the line is missing, find gives npos and substr throws, failing the
  // test.
  EXPECT_EQ(partHashes.substr(partHashes.find("hash match=2 ")), wholeHashes.substr(wholeHashes.find("hash match=2 ")));

  // Resumed with another bot, or from nothing, it refuses and says why.
  const SimRun otherBot = Sim("--matches 1 --resume --bot-skill 1 --data-dir " + parts, dir);
  EXPECT_EQ(otherBot.exitCode, 2);
  EXPECT_NE(otherBot.err.find("--bot-skill 0.7"), std::string::npos) << otherBot.err;
  // Nothing has created this folder, so there is no saved run in it.
  const SimRun nothing = Sim("--matches 1 --resume --data-dir " + (dir / "empty").string(), dir);
  EXPECT_EQ(nothing.exitCode, 2);
  EXPECT_NE(nothing.err.find("nothing to resume"), std::string::npos) << nothing.err;
  // Cuts the saved run off in the middle of a value. This comes last because the folder cannot be
  // resumed afterwards. The temporary stream closes at the end of the statement, so the text is on
  // disk before the next run.
  std::ofstream(std::filesystem::path(parts) / "sim-run.json", std::ios::trunc) << "{\"seed\": ";
  const SimRun damaged = Sim("--matches 1 --resume --bot-skill 0.7 --data-dir " + parts, dir);
  EXPECT_EQ(damaged.exitCode, 2);
  EXPECT_NE(damaged.err.find("sim-run.json"), std::string::npos) << damaged.err;
}

std::string FirstRepeat(const std::string& out) {
  std::smatch m;
  static const std::regex kRepeat(R"(first_repeat_match=(\w+)\n)");
  return std::regex_search(out, m, kRepeat) ? m[1].str() : "";
}

TEST(SimSeries, NoQuestionComesBackInALaterMatchUntilItsPoolIsAskedThrough) {
  const auto dir = Folder("repeats");
  const SimRun whole = Sim("--matches 4 --seed 3 --data-dir " + (dir / "whole").string(), dir);
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  EXPECT_EQ(FirstRepeat(whole.out), "none") << whole.out;
  // Stopped halfway and resumed: the questions asked before the stop are remembered by the game and the run.
  const std::string parts = (dir / "parts").string();
  ASSERT_EQ(Sim("--matches 2 --seed 3 --data-dir " + parts, dir).exitCode, 0);
  const SimRun rest = Sim("--matches 2 --resume --data-dir " + parts, dir);
  EXPECT_EQ(FirstRepeat(rest.out), "none") << rest.out;

  // With one file of questions of each kind the player has been asked every one of a pool after a few
  // matches: the next match asks some again, and the summary says which match did first.
  const auto content = dir / "content";
  std::filesystem::copy(std::filesystem::path(QUIZDOWN_SOURCE_DIR) / "content", content,
                        std::filesystem::copy_options::recursive);
  for (const auto& [folder, kept] : {std::pair{"multi_choice", "art.json"}, {"free_entry", "sport.json"}})
    for (const auto& file : std::filesystem::directory_iterator(content / "questions" / folder))
      if (file.path().filename() != kept) std::filesystem::remove(file.path());
  const SimRun few = Sim("--matches 6 --seed 3 --content " + content.string() + " --data-dir " + (dir / "few").string(), dir);
  EXPECT_EQ(FirstRepeat(few.out), "5") << few.out;
}

TEST(SimSeries, RandomSkillRunsCheckEveryRoundAndAreReproducible) {
  const auto dir = Folder("random");
  const SimRun run = Sim("--matches 4 --seed 21 --bot-skill random --hash --data-dir " + (dir / "data").string(), dir);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  EXPECT_EQ(run.err, "");  // nothing but the expected lines, and those are information (not shown)
  // Each match draws its own skill.
  std::set<std::string> skills;
  const std::regex skill(R"( skill=(\S+))");
  for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), skill); it != std::sregex_iterator(); ++it)
    skills.insert((*it)[1].str());
  // Two different skills in four matches are enough; a draw may repeat.
  EXPECT_GT(skills.size(), 1u) << run.out;
  const SimRun again = Sim("--matches 4 --seed 21 --bot-skill random --hash", dir);
  EXPECT_EQ(Hashes(again.out), Hashes(run.out));
}

// Content from the shipped folder with the multiple-choice questions replaced.
std::filesystem::path ContentWithQuestions(const std::filesystem::path& dir, const std::string& questions) {
  const auto content = dir / "content";
  std::filesystem::copy(std::filesystem::path(QUIZDOWN_SOURCE_DIR) / "content", content, std::filesystem::copy_options::recursive);
  // The whole directory goes, so that only.json is its one file; the other content stays as
  // shipped.
  std::filesystem::remove_all(content / "questions" / "multi_choice");
  std::filesystem::create_directories(content / "questions" / "multi_choice");
  std::ofstream(content / "questions" / "multi_choice" / "only.json") << questions;
  return content;
}

// The text goes into the JSON as it is, so it must hold no quotes or backslashes.
std::string Question(const std::string& text) {
  return "{\"question\": \"" + text +
         "\", \"answers\": [\"Yes\", \"No\", \"Maybe\", \"Never\"], \"acceptedAnswers\": [], \"difficulty\": 1, "
         "\"typeNumerical\": false}";
}

TEST(SimSeries, TheFirstBrokenInvariantStopsTheRunWithHowToPlayItAgain) {
  struct Case {
    const char* name;
    std::string questions;
    const char* why;
  };
  std::string repeated, few;
  // Eighty copies of one question keep the pool full while any second draw is a repeat.
  for (int i = 0; i < 80; ++i) repeated += (i ? "," : "") + Question("Is this the same question?");
  // Two different questions run out before any has to repeat, which reaches the other invariant.
  for (int i = 0; i < 2; ++i) few += (i ? "," : "") + Question("Question " + std::to_string(i) + "?");
  const Case cases[] = {
      {"repeated", repeated, "question asked twice in the match: \"Is this the same question?\""},
      {"few", few, "unexpected warning in the log: \"No multiple-choice questions left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = Folder(c.name);
    const auto content = ContentWithQuestions(dir, "{\"category\": \"test\", \"questions\": [" + c.questions + "]}");
    const SimRun run = Sim("--matches 5 --seed 3 --bot-skill random --content " + content.string(), dir);
    // A broken invariant exits with 3, apart from the 2 of a refused resume.
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    std::smatch m;
    static const std::regex kBroken(R"(invariant broken in match (\d+), round (\d+) \(run seed 3, )");
    // Must stop the test on failure, since the checks below read the match number from m.
    ASSERT_TRUE(std::regex_search(run.err, m, kBroken)) << run.err;
    // The replay ends at the broken match, not at the five asked for: broken in match 2, it reads
    // "--matches 2".
    EXPECT_NE(run.err.find("to play it again: quizdown sim --matches " + m[1].str() + " --seed 3 --bot-skill random"),
              std::string::npos)
        << run.err;
    // The run stops there: no match after it.
    EXPECT_EQ(run.out.find("match " + std::to_string(std::stoi(m[1].str()) + 1) + ":"), std::string::npos) << run.out;
  }
}

}  // namespace
