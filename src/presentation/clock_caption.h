#pragma once
#include <string>

namespace quizdown {

// The round clock's caption, "TIME LEFT: 12.3s", formatted into a line kept from frame to frame: a clock
// shown every frame allocates nothing once the line has its room.
class ClockCaption {
 public:
  const std::string& Format(float secondsLeft);

 private:
  std::string line_;
};

}  // namespace quizdown
