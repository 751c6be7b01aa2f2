#include "sim/expected_log.h"

#include <string_view>

namespace quizdown {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

bool IsExpectedLogLine(platform::LogLevel level, const std::string& message) {
  if (level != platform::LogLevel::Info) return false;
  static constexpr std::string_view kWhole[] = {
      "Social authentication successful.",
      "Reported score successfully.",
      "Advertisement configuration not present",
  };
  for (std::string_view whole : kWhole)
    if (message == whole) return true;
  static constexpr std::string_view kStarts[] = {
      "Haptic: ",
      "Reporting score ",
      "Quest completed: ",
      "Stored quest ",  // a stored quest that cannot be completed is drawn again on load
  };
  for (std::string_view start : kStarts)
    if (StartsWith(message, start)) return true;
  // A second end call for a round already decided is ignored, and says so.
  return EndsWith(message, " after the round was settled; the first result stands.");
}

}  // namespace quizdown
