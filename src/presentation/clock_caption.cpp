/*
 * Rebuilds one kept string, so the returned reference changes with the next Format call.
 */
#include "presentation/clock_caption.h"

#include "platform/format.h"

namespace quizdown {

const std::string& ClockCaption::Format(float secondsLeft) {
  line_.assign("TIME LEFT: ");
  platform::AppendF1(line_, secondsLeft);
  line_ += 's';
  return line_;
}

}  // namespace quizdown
