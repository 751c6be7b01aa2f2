#include <gtest/gtest.h>

#include "app/desktop/window_coordinates.h"

namespace {

using platform::Vec2;

TEST(WindowCoordinates, CursorBecomesFramebufferPixelsFromTheBottomLeft) {
  struct Case {
    Vec2 cursor, window, framebuffer, pixels;
  };
  const Case cases[] = {
      {{0, 0}, {540, 960}, {540, 960}, {0, 960}},          // top left of the window
      {{540, 960}, {540, 960}, {540, 960}, {540, 0}},      // bottom right
      {{100, 200}, {540, 960}, {540, 960}, {100, 760}},
      {{100, 200}, {540, 960}, {1080, 1920}, {200, 1520}},  // a high-DPI screen: twice the pixels
      {{10, 10}, {0, 0}, {0, 0}, {10, -10}},               // minimised: no scaling, nothing to divide by
  };
  for (const Case& c : cases) EXPECT_EQ(app::WindowToFramebufferPixels(c.cursor, c.window, c.framebuffer), c.pixels);
}

}  // namespace
