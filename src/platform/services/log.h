#pragma once
#include <functional>
#include <string>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The debug log. Process-wide, since any code may need to say something; tests capture it.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Info(const std::string& message) { Write(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, const std::string& message);
  // Replaces the sink (default: standard error, information hidden unless verbose); returns the old one.
  static Sink SetSink(Sink sink);
  static void SetVerbose(bool verbose);
};

}  // namespace platform
