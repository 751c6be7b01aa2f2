#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProcessResult {
  int exitCode;
  std::string output;
};

ProcessResult Quizdown(const std::string& args) {
  const std::string command = std::string(QUIZDOWN_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ProcessResult run{-1, ""};
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(CommandLine, UnknownOptionsAndBadValuesGiveOneLineAndExitCode2) {
  const char* cases[] = {"--bogus", "--seed abc", "sim --rounds 0", "sim --bot-skill 2", "--content /no/such/folder",
                         "sim --scene NoSuchScene", "--safe-area 10,20", "--safe-area a,b,c,d"};
  for (const char* args : cases) {
    const ProcessResult run = Quizdown(args);
    EXPECT_EQ(run.exitCode, 2) << args << ": " << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << args << ": " << run.output;
    EXPECT_EQ(run.output.rfind("quizdown: ", 0), 0u) << args << ": " << run.output;
  }
}

TEST(CommandLine, VersionAndHelp) {
  const ProcessResult version = Quizdown("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, std::string(QUIZDOWN_VERSION) + "\n");
  const ProcessResult help = Quizdown("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--data-dir", "--content", "--seed", "sim", "check-content"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

}  // namespace
