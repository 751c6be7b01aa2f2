/*
 * Reduces several pointers to one by remembering the id that went down first and passing on only
 * its events, converted to framebuffer pixels. SetCanvas must supply the current sizes before
 * events are handled.
 */
#include "app/web/touch_tracker.h"

#include "app/desktop/window_coordinates.h"
#include "platform/input.h"

namespace app {

void TouchTracker::SetCanvas(platform::Vec2 cssSize, platform::Vec2 framebufferSize) {
  cssSize_ = cssSize;
  framebufferSize_ = framebufferSize;
}

platform::Vec2 TouchTracker::ToFramebuffer(platform::Vec2 css) const {
  return WindowToFramebufferPixels(css, cssSize_, framebufferSize_);
}

void TouchTracker::Handle(Phase phase, int pointerId, platform::Vec2 css, platform::Input& input) {
  const platform::Vec2 at = ToFramebuffer(css);
  if (phase == Phase::Down) {
    if (steering_) return;
    steering_ = pointerId;
    last_ = at;
    input.QueuePointerDown(at);
    return;
  }
  // Also drops moves without a press, such as a hovering mouse.
  if (!steering_ || *steering_ != pointerId) return;
  if (phase == Phase::Move) {
    last_ = at;
    input.QueuePointerMove(at);
    return;
  }
  // A cancelled touch (the browser took it over) ends where it was last seen.
  input.QueuePointerUp(phase == Phase::Up ? at : last_);
  steering_.reset();
}

void TouchTracker::Release(platform::Input& input) {
  if (!steering_) return;
  // No event supplies a position here, so the last one seen is used.
  input.QueuePointerUp(last_);
  steering_.reset();
}

}  // namespace app
