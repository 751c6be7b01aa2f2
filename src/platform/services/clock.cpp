/*
 * Reads the system clock as local calendar fields; tm counts years from 1900 and months from 0,
 * hence the offsets.
 */
#include "platform/services/clock.h"

#include <ctime>

namespace platform {

LocalDateTime Clock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string ApplicationVersion() { return QUIZDOWN_VERSION; }

}  // namespace platform
