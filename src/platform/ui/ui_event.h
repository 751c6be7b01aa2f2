#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Listeners of an interface event, run in the order they were added. A listener may add or remove
// listeners, or destroy the element that raised the event: the call goes over a copy of the list.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto calls = listeners_;
    for (const auto& entry : calls)
      if (entry.second) entry.second(args...);
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace platform
