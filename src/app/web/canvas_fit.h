#pragma once
#include "platform/math.h"
#include "platform/ui/ui_system.h"

namespace platform {
class World;
}

namespace app {

// The canvas's drawing buffer: its CSS size times the device's pixel ratio, so every device pixel is
// drawn (browsers size it in CSS pixels unless told). The ratio is capped where more pixels would only
// cost fill rate; at least one pixel each way.
platform::Vec2 DrawingBufferSize(platform::Vec2 cssSize, float devicePixelRatio);
constexpr float kMaxPixelRatio = 3;

// CSS pixels the screen keeps at each edge of the canvas, as interface canvas units of the world's screen.
struct CssInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
};
platform::SafeAreaInset SafeAreaInCanvasUnits(const platform::World& world, CssInsets insets, platform::Vec2 cssSize);

}  // namespace app
