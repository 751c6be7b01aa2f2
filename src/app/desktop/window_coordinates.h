#pragma once
#include "platform/math.h"

namespace app {

// A cursor position as the window system reports it (window units, origin top left, y down) to the
// framebuffer pixels the game reads (origin bottom left, y up). On high-DPI screens the framebuffer has
// more pixels than the window has units.
inline platform::Vec2 WindowToFramebufferPixels(platform::Vec2 cursor, platform::Vec2 windowSize, platform::Vec2 framebufferSize) {
  const float sx = windowSize.x > 0 ? framebufferSize.x / windowSize.x : 1.0f;
  const float sy = windowSize.y > 0 ? framebufferSize.y / windowSize.y : 1.0f;
  return {cursor.x * sx, framebufferSize.y - cursor.y * sy};
}

}  // namespace app
