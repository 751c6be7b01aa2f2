/*
 * Swaps the process-wide log sink for one that stores each line, and answers questions about the
 * stored lines by linear search.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
  previous_ = platform::Log::SetSink([this](platform::LogLevel level, const std::string& m) { lines_.push_back({level, m}); });
}

// Puts back the sink found at construction, so nested captures must end in reverse order;
// otherwise a sink pointing at a destroyed capture could be reinstated.
LogCapture::~LogCapture() { platform::Log::SetSink(previous_); }

bool LogCapture::Contains(platform::LogLevel level, const std::string& message) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level && l.message == message; });
}

bool LogCapture::ContainsSubstring(platform::LogLevel level, const std::string& part) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.level == level && l.message.find(part) != std::string::npos; });
}

int LogCapture::Count(platform::LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace testing_support
