#pragma once
// Routines: timed sequences written as coroutines. A component starts one with StartRoutine(_Name());
// inside it `co_await WaitForSeconds(2)` and friends suspend it until the engine resumes it.
#include <exception>
#include <functional>
#include <utility>

#include "platform/coroutine_compat.h"
#include "platform/routine_frames.h"

namespace platform {

using RoutineId = int;

struct RoutineWait {
  enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double seconds = 0;         // requested duration
  double until = 0;           // absolute time, once the scheduler has seen the wait
  bool armed = false;         // the scheduler has turned the duration into an absolute time
  long frameSet = 0;          // frame on which the wait began: waits never end on that frame
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    co::coroutine_handle<promise_type> child;  // a nested routine this one waits for
    bool started = false;
    static void* operator new(std::size_t size) { return TakeRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { GiveRoutineFrame(frame, size); }
    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    ~promise_type() {
      if (child) child.destroy();
    }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

  // `co_await Other()` runs the nested routine to its end before going on. The scheduler starts the
  // child (no symmetric transfer: the web target has no tail calls).
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent) noexcept { parent.promise().child = Release(); }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
inline WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0, std::function<bool()> condition = {}) {
  RoutineWait w;
  w.kind = kind;
  w.seconds = seconds;
  w.condition = std::move(condition);
  return WaitAwaiter{std::move(w)};
}
}  // namespace detail

// Game seconds: stretched by the time scale, frozen while it is 0.
inline detail::WaitAwaiter WaitForSeconds(double s) { return detail::MakeWait(RoutineWait::Kind::GameSeconds, s); }
// Real seconds: unaffected by the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return detail::MakeWait(RoutineWait::Kind::RealSeconds, s); }
inline detail::WaitAwaiter NextFrame() { return detail::MakeWait(RoutineWait::Kind::NextFrame); }
// After the frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return detail::MakeWait(RoutineWait::Kind::EndOfFrame); }
// Checked once a frame, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return detail::MakeWait(RoutineWait::Kind::Until, 0, std::move(condition));
}

}  // namespace platform
