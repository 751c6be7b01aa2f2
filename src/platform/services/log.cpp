#include "platform/services/log.h"

#include <cstdio>

namespace platform {
namespace {

bool verbose = false;

void WriteToStderr(LogLevel level, const std::string& message) {
  if (level == LogLevel::Info && !verbose) return;
  static const char* const kNames[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %s\n", kNames[static_cast<int>(level)], message.c_str());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToStderr;
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  if (CurrentSink()) CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
  return old;
}

void Log::SetVerbose(bool v) { verbose = v; }

}  // namespace platform
