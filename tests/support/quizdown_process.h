#pragma once
// Runs the game's own program, as a player's shell would, for tests of whole runs (game tests only: they
// know where the program is built).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct ProcessResult {
  int exitCode;
  std::string output;  // standard output and error together
};

// How many times `part` occurs in a run's output.
inline size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

inline ProcessResult Quizdown(const std::string& args) {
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

}  // namespace testing_support
