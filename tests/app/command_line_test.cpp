/*
 * Runs the program once per argument string and checks the exit code and the printed text of each
 * run. Three codes are told apart: 0 for work done, 1 for a well-formed command that fails on what
 * it finds, 2 for a command line that is refused. Arguments are quoted as for a shell. Tests that
 * need input write it first under QUIZDOWN_TEST_TMP, and in the build-file test a later run reads
 * what an earlier one changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/quizdown_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::Quizdown;

TEST(CommandLine, UnknownOptionsAndBadValuesGiveOneLineAndExitCode2) {
  // 18446744073709551616 is 2^64, one past the largest unsigned 64-bit value, so plain unsigned
  // arithmetic would wrap it to seed 0. The empty values in '' do reach the program as arguments,
  // so they test an empty value and not a missing one.
  const char* cases[] = {"--bogus", "--seed abc", "sim --rounds 0", "sim --bot-skill 2", "--content /no/such/folder",
                         "sim --scene NoSuchScene", "--safe-area 10,20", "--safe-area a,b,c,d",
                         // Not a number, or past what is meant: refused, never wrapped, clamped or run for ever.
                         "--frame-stats nan", "--headless-seconds 1e18", "--screenshot x.png --after nan",
                         "--bot-skill nan", "--seed -1", "--seed 18446744073709551616", "--seed 100000000000000000000000",
                         "--seed ''", "--screenshot ''", "--window 99999x99999", "--window 10x99999",
                         // Contradictions, and scenes that have no round to play.
                         "--scene Menu sim --matches 1", "sim --scene Menu --rounds 1", "sim --rounds 2 --matches 1",
                         "--bare-window"};
  for (const char* args : cases) {
    const ProcessResult run = Quizdown(args);
    EXPECT_EQ(run.exitCode, 2) << args << ": " << run.output;
    // Exactly one newline: the message is ended, and no usage text or second complaint follows it.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << args << ": " << run.output;
    // rfind from position 0 can match only at the very start, so 0 means the output begins with
    // the prefix; a prefix further on gives npos.
    EXPECT_EQ(run.output.rfind("quizdown: ", 0), 0u) << args << ": " << run.output;
  }
}

// Skill and seed stand before "sim", scene and rounds after it, and both halves must reach the
// same run.
TEST(CommandLine, OptionsBeforeTheCommandCountForIt) {
  const ProcessResult run = Quizdown("--bot-skill 0 --seed 4 sim --scene 'Wind Up 8' --rounds 1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("round 1: eliminated"), std::string::npos) << run.output;
}

TEST(CommandLine, ContentWithoutACountryIsRefusedAtStart) {
  const std::string folder = std::string(QUIZDOWN_TEST_TMP) + "/no-countries";
  std::filesystem::create_directories(folder + "/countries");
  // The file is valid JSON with an empty list, so the refusal is about its content and not a
  // missing file. The temporary stream closes at the end of this statement, which puts the text on
  // disk before the program starts.
  std::ofstream(folder + "/countries/countries.json") << R"({"countries": []})";
  // Both ways in are tried, the game without a window and the simulation. The code is 1 here,
  // while a content folder that does not exist gives 2.
  for (const char* command : {"--no-window", "sim --matches 1"}) {
    const ProcessResult run = Quizdown(std::string(command) + " --content " + folder + " --data-dir " + folder + "/data");
    EXPECT_EQ(run.exitCode, 1) << command << ": " << run.output;
    EXPECT_NE(run.output.find("no usable country"), std::string::npos) << run.output;
  }
}

TEST(CommandLine, VersionAndHelp) {
  const ProcessResult version = Quizdown("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, std::string(QUIZDOWN_VERSION) + "\n");
  const ProcessResult help = Quizdown("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--data-dir", "--content", "--seed", "sim", "check-content", "check-answer"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  // No bot plays without --bot-skill, so its line shows no default as if one did.
  const size_t bot = help.output.find("--bot-skill");
  // Must stop the test here: substr throws when it is given npos as its start.
  ASSERT_NE(bot, std::string::npos);
  const std::string botLine = help.output.substr(bot, help.output.find('\n', bot) - bot);
  EXPECT_EQ(botLine.find('='), std::string::npos) << botLine;
}

// The commands share one file and their order matters: print and get see version 21, then set
// rewrites it and the next get must see 24.
TEST(CommandLine, BuildFileCommandsPrintChangeAndFailWithOneLine) {
  const std::string path = std::string(QUIZDOWN_TEST_TMP) + "/cli-build.gradle";
  FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("android {\n  defaultConfig {\n    minSdkVersion 21\n  }\n}\n", file);
  std::fclose(file);
  // Printing lays the file out anew: a leading newline, and tabs in place of the two-space
  // indents, with one tab already before the outermost block.
  EXPECT_EQ(Quizdown("buildfile print " + path).output, "\n\tandroid {\n\t\tdefaultConfig {\n\t\t\tminSdkVersion 21\n\t\t}\n\t}\n");
  EXPECT_EQ(Quizdown("buildfile get " + path + " android/defaultConfig").output, "minSdkVersion 21\n");
  // The key minSdk is shorter than the minSdkVersion it finds, and the quoted text replaces the
  // whole entry, so get prints one line afterwards and not two.
  const ProcessResult set = Quizdown("buildfile set --in-place " + path + " android/defaultConfig minSdk 'minSdkVersion 24'");
  EXPECT_EQ(set.exitCode, 0) << set.output;
  EXPECT_EQ(Quizdown("buildfile get " + path + " android/defaultConfig").output, "minSdkVersion 24\n");

  struct Case {
    std::string args;
    int exitCode;
  };
  // The first three are complete commands whose block, file or entry is not there, hence 1. The
  // last two lack arguments, hence 2.
  const Case failures[] = {{"buildfile get " + path + " android/nothing", 1},
                           {"buildfile print /no/such/file.gradle", 1},
                           {"buildfile remove " + path + " android absent", 1},
                           {"buildfile get " + path, 2},
                           {"buildfile", 2}};
  for (const Case& c : failures) {
    const ProcessResult run = Quizdown(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args << ": " << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.args << ": " << run.output;
  }
}

// An answer is cut to the 20 characters the field holds, then folded (upper case, number words to
// digits), then compared. A cut answer still counts when a listed form starts with what is left.
TEST(CommandLine, CheckAnswerTypesEachFormAsTheFieldTakesIt) {
  const std::string folder = std::string(QUIZDOWN_TEST_TMP) + "/check-answer";
  std::filesystem::create_directories(folder + "/questions/free_entry");
  std::ofstream(folder + "/questions/free_entry/test.json") << R"({"category": "test", "questions": [
    {"question": "Who was the British prime minister for most of World War II?", "answers": ["Winston Churchill"],
     "acceptedAnswers": ["Sir Winston Churchill"], "difficulty": 1, "typeNumerical": false},
    {"question": "What is the highest score possible with three darts?", "answers": ["180"],
     "acceptedAnswers": [], "difficulty": 2, "typeNumerical": true}]})";
  // Added after the answers in each command, so an option is also taken at the end of the line.
  const std::string content = " --content " + folder;

  // The first argument is the question, each further one an answer to judge, reported in the order
  // given. "one hundred and eighty" has 22 characters; the cut leaves "one hundred and eigh",
  // which folds to "100 AND EIGH".
  const ProcessResult words = Quizdown("check-answer 'What is the highest score possible with three darts?' "
                                       "'one hundred eighty' 'one hundred eight' 1,80 'one hundred and eighty'" + content);
  // A refused answer is a result and not a failure, so the code stays 0.
  EXPECT_EQ(words.exitCode, 0) << words.output;
  // The last is two characters too long for the field, and no listed form starts with what it holds.
  EXPECT_EQ(words.output,
            "accepted \"one hundred eighty\" folded \"180\"\n"
            "refused \"one hundred eight\" folded \"108\"\n"
            "refused \"1,80\" folded \"1,80\"\n"
            "refused \"one hundred and eighty\" folded \"100 AND EIGH\" (the field took the first 20 characters)\n");

  // Both answers have 21 characters and lose the last. "SIR WINSTON CHURCHIL" begins the listed
  // form and is accepted; "SIR WINSTON CHURCHAL" differs before the cut and is refused.
  const ProcessResult long_ = Quizdown("check-answer 'Who was the British prime minister for most of World War II?' "
                                       "'Sir Winston Churchill' 'Sir Winston Churchall'" + content);
  EXPECT_EQ(long_.exitCode, 0) << long_.output;
  EXPECT_EQ(long_.output,
            "accepted \"Sir Winston Churchill\" folded \"SIR WINSTON CHURCHIL\" (the field took the first 20 characters)\n"
            "refused \"Sir Winston Churchall\" folded \"SIR WINSTON CHURCHAL\" (the field took the first 20 characters)\n");

  // The text lacks the word "possible", so it matches no question exactly. The closest question
  // must be suggested ahead of the unrelated one.
  const ProcessResult unknown = Quizdown("check-answer 'What is the highest score with three darts?' 180" + content);
  EXPECT_EQ(unknown.exitCode, 1) << unknown.output;
  EXPECT_EQ(unknown.output.find("no question reads"), 0u) << unknown.output;
  EXPECT_LT(unknown.output.find("What is the highest score possible with three darts?"),
            unknown.output.find("Who was the British"))
      << unknown.output;

  const ProcessResult none = Quizdown("check-answer" + content);
  EXPECT_EQ(none.exitCode, 2) << none.output;
}

}  // namespace
