#include "content/content_error.h"

#include "platform/services/log.h"

namespace quizdown {

namespace {

// Long authored text (a question, an answer) is named by its start: a message stays a line.
std::string Cut(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a letter
  return text.substr(0, end) + "... (" + std::to_string(text.size()) + " bytes)";
}

constexpr size_t kEntryLimit = 80;
constexpr size_t kProblemLimit = 200;

}  // namespace

std::string ContentError::Message() const {
  return file + (entry.empty() ? std::string() : ", " + Cut(entry, kEntryLimit)) + ": " + Cut(problem, kProblemLimit);
}

void LogContentErrors(const ContentErrors& errors) {
  for (const ContentError& error : errors) platform::Log::Write(error.warning ? platform::LogLevel::Warning : platform::LogLevel::Error, error.Message());
}

}  // namespace quizdown
