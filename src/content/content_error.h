#pragma once
#include <string>
#include <vector>

namespace quizdown {

// A problem found in an authored data file: which file, which entry and what is wrong.
struct ContentError {
  std::string file;
  std::string entry;  // empty for a problem of the whole file
  std::string problem;
  // Logged as a warning rather than an error: the game goes on without the entry and loses nothing else.
  // The content check counts it as a problem all the same.
  bool warning = false;

  // One line, safe for a terminal: control bytes and bytes that are no UTF-8 are written as \xNN.
  std::string Message() const;
};
using ContentErrors = std::vector<ContentError>;

// The text with what a terminal would act on (escape codes, line breaks, bells, C1 controls) and bytes
// that are no UTF-8 written as \xNN; the rest as it is.
std::string Printable(const std::string& text);

// Logs each problem as an error line (a warning line for a warning).
void LogContentErrors(const ContentErrors& errors);

}  // namespace quizdown
