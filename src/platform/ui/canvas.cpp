#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/world.h"

namespace platform {

float CanvasScale(const World& world) {
  const Vec2 screen = world.screenSize();
  // A landscape screen lays the reference on its side, so text keeps the size it has on a portrait
  // phone of the same short side, and the width gains the room.
  const float shortSide = std::min(screen.x, screen.y), longSide = std::max(screen.x, screen.y);
  const float scale = std::min(shortSide / Canvas::kReferenceWidth, longSide / Canvas::kReferenceHeight);
  // A minimised window has no size; keep the reference layout rather than divide by zero.
  return scale > 0 ? scale : 1.0f;
}

Vec2 CanvasSize(const World& world) {
  const Vec2 screen = world.screenSize();
  if (!(screen.x > 0 && screen.y > 0)) return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  return screen / CanvasScale(world);
}

bool IsLandscape(const World& world) {
  const Vec2 screen = world.screenSize();
  return screen.x > screen.y;
}

Vec2 ScreenToCanvas(const World& world, Vec2 pixels) { return pixels / CanvasScale(world); }

Vec2 CanvasToScreen(const World& world, Vec2 units) { return units * CanvasScale(world); }

}  // namespace platform
