#pragma once
// Runs the game's own program, as a player's shell would, for tests of whole runs (game tests only: they
// know where the program is built).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

struct ProcessResult {
  int exitCode;
  std::string output;  // standard output and error together (standard output alone from QuizdownApart)
  std::string errors;  // standard error, from QuizdownApart
};

// How many times `part` occurs in a run's output.
inline size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Runs a shell command and collects what it prints on standard output.
inline ProcessResult RunShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  ProcessResult run{-1, "", ""};
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline ProcessResult Quizdown(const std::string& args) { return RunShell(std::string(QUIZDOWN_BINARY) + " " + args + " 2>&1"); }

// The same with standard error kept apart, and the run killed after `seconds` (exit code 124, or 137 when
// it ignored the polite signal), so a test of a run that must end cannot hang.
inline ProcessResult QuizdownApart(const std::string& args, int seconds = 60) {
  char errorsPath[] = "/tmp/quizdown-stderr-XXXXXX";
  const int fd = mkstemp(errorsPath);
  if (fd < 0) return {-1, "", "no temporary file for standard error"};
  close(fd);
  ProcessResult run = RunShell("timeout --kill-after=1 " + std::to_string(seconds) + " " + std::string(QUIZDOWN_BINARY) + " " +
                               args + " 2>" + errorsPath);
  std::stringstream errors;
  errors << std::ifstream(errorsPath).rdbuf();
  run.errors = errors.str();
  unlink(errorsPath);
  return run;
}

}  // namespace testing_support
