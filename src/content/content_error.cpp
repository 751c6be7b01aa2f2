#include "content/content_error.h"

#include <cstdio>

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

}  // namespace

std::string Printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    char code[16];
    if (c < 0x20 || c == 0x7F) {
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
      continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    // A whole, well-formed sequence passes, unless it is a C1 control (U+0080 to U+009F).
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    bool whole = length > 0 && length <= 4 && i + length <= text.size() && c <= 0xF4;
    for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (whole && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) whole = false;
    if (!whole) {
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
      continue;
    }
    out.append(text, i, length);
    i += length - 1;
  }
  return out;
}

namespace {

constexpr size_t kEntryLimit = 80;
constexpr size_t kProblemLimit = 200;

}  // namespace

std::string ContentError::Message() const {
  return Printable(file + (entry.empty() ? std::string() : ", " + Cut(entry, kEntryLimit)) + ": " +
                   Cut(problem, kProblemLimit));
}

void LogContentErrors(const ContentErrors& errors) {
  for (const ContentError& error : errors) platform::Log::Write(error.warning ? platform::LogLevel::Warning : platform::LogLevel::Error, error.Message());
}

}  // namespace quizdown
