#pragma once
#include "platform/math.h"
#include "platform/ui/ui_system.h"

namespace platform {
class World;
}

namespace app {

// The canvas's drawing buffer: its CSS size times the device's pixel ratio (browsers size it in CSS pixels
// unless told), capped at what a phone's GPU can fill at full frame rate: at most two device pixels a CSS
// pixel, and a long side of at most 1,920 (a phone's 3x screen looks the same at 2x for moving 3D). `scale`
// lowers the ratio further while frames run long (DrawingScale), never below one pixel a CSS pixel (unless
// the long side's cap is below that already); at least one pixel each way.
platform::Vec2 DrawingBufferSize(platform::Vec2 cssSize, float devicePixelRatio, float scale = 1);
constexpr float kMaxPixelRatio = 2;
constexpr float kMaxLongSide = 1920;

// CSS pixels the screen keeps at each edge of the canvas, as interface canvas units of the world's screen.
struct CssInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
};
platform::SafeAreaInset SafeAreaInCanvasUnits(const platform::World& world, CssInsets insets, platform::Vec2 cssSize);

}  // namespace app
