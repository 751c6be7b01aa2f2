#pragma once
#include <memory>
#include <vector>

#include "platform/routine.h"
#include "platform/time.h"

namespace platform {

class Component;

// Runs the routines of all components: resumes each when what it waits for has come.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  // Resumes the routines whose wait is over (all kinds but end-of-frame).
  void Tick();
  void TickEndOfFrame();
  int ActiveCount() const;

 private:
  struct Entry {
    Component* owner;
    RoutineId id;
    Routine::Handle root;
    bool cancelled = false;
    bool running = false;
  };
  void Pass(bool endOfFrame);
  void Advance(Entry& entry);
  bool IsDue(RoutineWait& wait, bool endOfFrame) const;
  void Arm(RoutineWait& wait) const;
  void Sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spare_;
  RoutineId nextId_ = 1;
  int depth_ = 0;  // ticks in progress (a routine may start or stop others while running)
};

}  // namespace platform
