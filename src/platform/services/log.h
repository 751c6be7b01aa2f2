#pragma once
#include <functional>
#include <string>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// A line to be logged later, by the thread that owns the log (the frame thread): what another thread has
// to say.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string message;  // empty: nothing to say
};

// The debug log. Process-wide, since any code may need to say something; tests capture it.
// A warning is written once per round: the same text again is only counted until EndRound, which writes
// one line per repeated warning with its count, so a fault that fires every frame or for every event
// says so once instead of flooding the log.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Info(const std::string& message) { Write(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, const std::string& message);
  // Ends the round (a scene, for the world): the counts of repeated warnings are written, naming `where`,
  // and every warning may be written once again.
  static void EndRound(const std::string& where);
  // Replaces the sink (default: standard error, information hidden unless verbose); returns the old one.
  // A new sink starts a new round, so what it is told does not depend on what an earlier one was told.
  static Sink SetSink(Sink sink);
  static void SetVerbose(bool verbose);
};

}  // namespace platform
