#include "platform/services/log.h"

#include <cstdio>
#include <map>
#include <vector>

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

// The warnings of this round: how often each was asked for, in the order they first came. A round that
// never ends (a parser fed one damaged file after another) keeps only the first kMostKept texts; the rest
// are written every time, so the log's memory stays bounded.
constexpr std::size_t kMostKept = 1000;
struct Repeats {
  std::map<std::string, std::size_t> counts;
  std::vector<const std::string*> order;
};
Repeats& Round() {
  static Repeats repeats;
  return repeats;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  if (level == LogLevel::Warning) {
    Repeats& round = Round();
    if (round.counts.size() >= kMostKept && !round.counts.count(message)) {
      if (CurrentSink()) CurrentSink()(level, message);
      return;
    }
    const auto [it, first] = round.counts.emplace(message, 0);
    if (++it->second > 1) return;
    round.order.push_back(&it->first);
  }
  if (CurrentSink()) CurrentSink()(level, message);
}

void Log::EndRound(const std::string& where) {
  Repeats round = std::move(Round());
  Round() = Repeats{};
  for (const std::string* message : round.order) {
    const std::size_t count = round.counts[*message];
    if (count > 1 && CurrentSink())
      CurrentSink()(LogLevel::Warning, "the warning \"" + *message + "\" came " + std::to_string(count) + " times in " +
                                           where + " (written once)");
  }
}

Log::Sink Log::SetSink(Sink sink) {
  Round() = Repeats{};
  Sink old = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
  return old;
}

void Log::SetVerbose(bool v) { verbose = v; }

}  // namespace platform
