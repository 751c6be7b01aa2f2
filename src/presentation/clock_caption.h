#pragma once
#include <climits>
#include <string>

namespace platform {
class World;
}

namespace quizdown {

// The round clock's caption, "TIME LEFT: 12.3s", formatted into a line kept from frame to frame: a clock
// shown every frame allocates nothing once the line has its room.
class ClockCaption {
 public:
  const std::string& Format(float secondsLeft);

 private:
  std::string line_;
};

// The clock's last seconds, heard: a tick as the time left passes each of the last three whole seconds.
class LastSecondsTicks {
 public:
  static constexpr int kSeconds = 3;
  // The clock's new time left (each frame it runs).
  void Passed(platform::World& world, float secondsLeft);

 private:
  int shownWhole_ = INT_MAX;
};

}  // namespace quizdown
