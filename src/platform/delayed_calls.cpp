/*
 * Holds named calls until their game time comes. Cancelling only marks an entry; Tick alone
 * erases, after running what is due, so calls may add or cancel others while it runs.
 */
#include "platform/delayed_calls.h"

#include <algorithm>

namespace platform {

void DelayedCalls::Add(Component& owner, const std::string& operation, float delay, std::function<void()> call) {
  calls_.push_back(std::make_unique<Call>(
      Call{&owner, operation, time_.time + std::max(0.0f, delay), nextSequence_++, time_.frameCount, std::move(call)}));
}

void DelayedCalls::Cancel(const Component& owner, const std::string& operation) {
  for (auto& c : calls_)
    if (c->owner == &owner && c->operation == operation) c->cancelled = true;
}

void DelayedCalls::CancelAll(const Component& owner) {
  for (auto& c : calls_)
    if (c->owner == &owner) c->cancelled = true;
}

bool DelayedCalls::IsPending(const Component& owner, const std::string& operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](auto& c) {
    return !c->cancelled && c->owner == &owner && c->operation == operation;
  });
}

void DelayedCalls::Tick() {
  std::vector<Call*>& due = due_;  // room kept from frame to frame
  due.clear();
  // A call never runs in the frame it was added, even with delay 0: one set in frame 10 waits for
  // frame 11.
  for (auto& c : calls_)
    if (!c->cancelled && c->frameSet < time_.frameCount && time_.time >= c->due - 1e-9) due.push_back(c.get());
  // Equal due times run in the order they were added.
  std::sort(due.begin(), due.end(), [](Call* a, Call* b) { return a->due != b->due ? a->due < b->due : a->sequence < b->sequence; });
  for (Call* c : due) {
    if (c->cancelled) continue;  // an earlier call may have cancelled it
    // Marked before it runs, so IsPending no longer counts it inside its own call and the sweep
    // below removes it.
    c->cancelled = true;
    auto call = std::move(c->call);
    call();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return c->cancelled; }), calls_.end());
}

}  // namespace platform
