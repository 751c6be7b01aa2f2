#pragma once
#include <string>
#include <vector>

#include "platform/services/log.h"

namespace testing_support {

// Collects every log line while it lives, so tests can assert the exact messages.
class LogCapture {
 public:
  struct Line {
    platform::LogLevel level;
    std::string message;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(platform::LogLevel level, const std::string& message) const;
  bool ContainsSubstring(platform::LogLevel level, const std::string& part) const;
  int Count(platform::LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  platform::Log::Sink previous_;
};

}  // namespace testing_support
