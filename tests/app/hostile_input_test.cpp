// Odd and hostile input to the program itself: each run ends soon, with one clear line and the right
// exit code.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/services/temp_folder.h"
#include "support/quizdown_process.h"

namespace {

using testing_support::ProcessResult;

// Each run plays on a data folder of its own: the user's, or one another test holds, would be locked.
ProcessResult QuizdownApart(const std::string& args, int seconds = 60) {
  const testing_support::TempFolder data;
  return testing_support::QuizdownApart(args + " --data-dir " + data.File("data"), seconds);
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(HostileInput, AnUnknownSceneIsAnErrorOnStandardError) {
  const ProcessResult run = QuizdownApart("--no-window --headless-seconds 0.1 --scene 'No Such Scene'");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(Lines(run.errors), 1) << run.errors;
  EXPECT_NE(run.errors.find("quizdown: no scene named 'No Such Scene'"), std::string::npos) << run.errors;
}

TEST(HostileInput, BlanksAroundAnOptionsValueMeanNothing) {
  const std::string options[] = {"--no-window --headless-seconds '%'", "--no-window --headless-seconds 0.1 --seed '%'",
                                 "--no-window --headless-seconds 0.1 --safe-area '%,0,0,0'",
                                 "sim --scene 'Dash 3Q' --rounds '%' --seed 1", "sim --scene 'Dash 3Q' --bot-skill '%' --seed 1"};
  for (std::string option : options) {
    const auto at = option.find('%');
    for (const char* value : {" 1", "1 ", "\t1 "}) {
      const std::string args = std::string(option).replace(at, 1, value);
      const ProcessResult run = QuizdownApart(args);
      EXPECT_EQ(run.exitCode, 0) << args << ": " << run.errors;
      EXPECT_EQ(run.errors, "") << args;
    }
  }
}

// Option values are read in one pass, never by a pattern matcher whose depth grows with the text.
TEST(HostileInput, AHugeOptionValueIsRefusedNotACrash) {
  const std::string nines(30000, '9');
  for (const std::string& args : {"--safe-area 1." + nines + ",0,0,0", "--window 540x" + nines, "--seed 1" + nines}) {
    const ProcessResult run = QuizdownApart("--no-window --headless-seconds 0.1 " + args, 10);
    EXPECT_EQ(run.exitCode, 2) << args.substr(0, 40);
    EXPECT_EQ(Lines(run.errors), 1) << args.substr(0, 40);
  }
}

// Output files: a FIFO nobody reads is refused at once (it would hold the run past any signal), a write
// that fails is an error, never a success.
TEST(HostileInput, AHashTraceThatCannotBeWrittenIsNeverASuccess) {
  const std::string fifo = std::string(QUIZDOWN_TEST_TMP) + "/hash-trace-fifo";
  std::filesystem::create_directories(QUIZDOWN_TEST_TMP);
  std::filesystem::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string target;
    int exitCode;
    std::string says;
  };
  for (const Case& c : {Case{fifo, 2, "quizdown: no hash trace: cannot write " + fifo + ": it is a FIFO"},
                        Case{"/dev/full", 1, "quizdown: the hash trace is not whole: cannot write /dev/full: No space left"},
                        Case{"/dev/null", 0, ""}}) {
    const ProcessResult run = QuizdownApart("sim --matches 1 --bot-skill 0 --seed 3 --hash-trace " + c.target, 5);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.target << ": " << run.errors;
    if (c.says.empty()) EXPECT_EQ(run.errors, "") << c.target;
    else EXPECT_EQ(run.errors.rfind(c.says, 0), 0u) << c.target << ": " << run.errors;
  }
  std::filesystem::remove(fifo);
}

}  // namespace
