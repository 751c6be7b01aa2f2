/*
 * Times how long a text has stayed on screen: SecondsShown keeps or restarts the clock for a key,
 * and Prune drops entries no longer drawn.
 */
#include "render/shown_clock.h"

namespace render {

float ShownClock::SecondsShown(const void* key, const std::string& words, double now, long frame) {
  auto [it, added] = entries_.try_emplace(key);
  Entry& e = it->second;
  // Drawn in frames 5 and 7 but not 6, a text starts again, as 5 < 7 - 1.
  if (added || e.lastFrame < frame - 1 || e.words != words) {
    e.words = words;
    e.since = now;
  }
  e.lastFrame = frame;
  return static_cast<float>(now - e.since);
}

void ShownClock::Prune(long frame) {
  for (auto it = entries_.begin(); it != entries_.end();) it = it->second.lastFrame < frame - 1 ? entries_.erase(it) : std::next(it);
}

}  // namespace render
