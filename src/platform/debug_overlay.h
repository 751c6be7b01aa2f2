#pragma once
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

// Lines of debug text drawn over everything, laid out in screen pixels from the top left of the screen
// (the way debug read-outs are placed). A component adds its lines each frame it wants them shown; the
// lines of a frame are dropped when the next one begins. While the overlay is not shown nothing is kept.
class DebugOverlay {
 public:
  struct Line {
    Vec2 position{0};  // pixels from the top left
    Vec2 size{0};      // pixels
    std::string text;
  };

  bool shown = false;  // whether the overlay is drawn

  // Adds a line for this frame; ignored while the overlay is not shown.
  void Label(Vec2 position, Vec2 size, std::string text);
  const std::vector<Line>& lines() const { return lines_; }
  // Called by the world at the start of every frame.
  void BeginFrame() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};

}  // namespace platform
