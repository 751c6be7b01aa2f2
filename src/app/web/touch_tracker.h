#pragma once
#include <optional>

#include "platform/math.h"

namespace platform {
class Input;
}

namespace app {

// Turns the page's pointer events (a mouse, or any number of fingers) into the game's one pointer. The
// first finger down steers until it lifts; fingers that land meanwhile are ignored, and so is the second
// finger's lifting. Positions arrive in CSS pixels from the canvas's top left and reach the game in
// framebuffer pixels, origin bottom left.
class TouchTracker {
 public:
  enum class Phase { Down, Move, Up, Cancel };

  // The canvas as laid out (CSS pixels) and its drawing buffer (device pixels).
  void SetCanvas(platform::Vec2 cssSize, platform::Vec2 framebufferSize);
  void Handle(Phase phase, int pointerId, platform::Vec2 css, platform::Input& input);
  // Lets go of a held pointer, as when the page is hidden mid-drag.
  void Release(platform::Input& input);
  bool holding() const { return steering_.has_value(); }
  platform::Vec2 ToFramebuffer(platform::Vec2 css) const;

 private:
  std::optional<int> steering_;
  platform::Vec2 last_{0};
  platform::Vec2 cssSize_{1}, framebufferSize_{1};
};

}  // namespace app
