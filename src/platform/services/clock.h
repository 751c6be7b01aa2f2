#pragma once
#include <string>

namespace platform {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Wall-clock date and time; tests set it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime now) : now_(now) {}
  LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) { now_ = now; }

 private:
  LocalDateTime now_;
};

// The application's version string.
std::string ApplicationVersion();

}  // namespace platform
