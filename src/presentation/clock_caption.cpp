/*
 * Writes the clock's text into a reused string and ticks as the rounded-up time falls.
 */
#include "presentation/clock_caption.h"

#include <cmath>

#include "platform/format.h"
#include "platform/world.h"
#include "state/sound_cues.h"

namespace quizdown {

const std::string& ClockCaption::Format(float secondsLeft) {
  line_.assign("TIME LEFT: ");
  platform::AppendF1(line_, secondsLeft);
  line_ += 's';
  return line_;
}

void LastSecondsTicks::Passed(platform::World& world, float secondsLeft) {
  const int whole = static_cast<int>(std::ceil(secondsLeft));
  // From 3.1 to 2.9 the ceiling drops 4 to 3 and ticks; at 2.5 it stays 3, silent.
  if (whole < shownWhole_ && whole >= 1 && whole <= kSeconds) world.sound().Play(cue::kClockTick);
  shownWhole_ = whole;
}

}  // namespace quizdown
