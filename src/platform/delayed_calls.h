#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time.h"

namespace platform {

class Component;

// Delayed calls of a component's operations by name, in game time. Kept apart from routines.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  void Add(Component& owner, const std::string& operation, float delay, std::function<void()> call);
  void Cancel(const Component& owner, const std::string& operation);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, const std::string& operation) const;
  // Runs the calls that are due, earliest first.
  void Tick();

 private:
  struct Call {
    Component* owner;
    std::string operation;
    double due;
    long sequence;
    long frameSet;
    std::function<void()> call;
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<std::unique_ptr<Call>> calls_;
  std::vector<Call*> due_;  // Tick's list of the calls due this frame
  long nextSequence_ = 0;
};

}  // namespace platform
