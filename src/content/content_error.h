#pragma once
#include <string>
#include <vector>

namespace quizdown {

// A problem found in an authored data file: which file, which entry and what is wrong.
struct ContentError {
  std::string file;
  std::string entry;  // empty for a problem of the whole file
  std::string problem;

  std::string Message() const;
};
using ContentErrors = std::vector<ContentError>;

// Logs each problem as an error line.
void LogContentErrors(const ContentErrors& errors);

}  // namespace quizdown
