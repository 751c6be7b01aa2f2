/*
 * Picks the pixel size of the canvas's drawing buffer and converts the page's edge insets to
 * interface units, both from the CSS size they are given and with no state kept.
 */
#include "app/web/canvas_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace app {

platform::Vec2 DrawingBufferSize(platform::Vec2 cssSize, float devicePixelRatio, float scale) {
  const float device = std::clamp(std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0f, 1.0f, kMaxPixelRatio);
  const float longSide = std::max(cssSize.x, cssSize.y);
  // A long side of 1200 at ratio 2 would need 2400 pixels, so the ratio drops to 1920 / 1200 =
  // 1.6.
  const float capped = longSide * device > kMaxLongSide ? kMaxLongSide / longSide : device;
  const float lowered = capped * std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.0f, 1.0f);
  // With capped at 2, a scale of 0.4 gives 0.8 and is lifted to 1.
  const float ratio = std::max(std::min(1.0f, capped), lowered);
  return {std::max(1.0f, std::round(cssSize.x * ratio)), std::max(1.0f, std::round(cssSize.y * ratio))};
}

platform::SafeAreaInset SafeAreaInCanvasUnits(const platform::World& world, CssInsets insets, platform::Vec2 cssSize) {
  const platform::Vec2 screen = world.screenSize();
  const float scale = platform::CanvasScale(world);
  // A canvas not laid out yet gives zero insets instead of a division by zero.
  const float perCssX = cssSize.x > 0 ? screen.x / cssSize.x / scale : 0;
  const float perCssY = cssSize.y > 0 ? screen.y / cssSize.y / scale : 0;
  auto units = [](float css, float per) { return std::max(0.0f, css) * per; };
  return {units(insets.top, perCssY), units(insets.bottom, perCssY), units(insets.left, perCssX),
          units(insets.right, perCssX)};
}

}  // namespace app
