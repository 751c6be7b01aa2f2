/*
 * Helpers that fill and reshape flat quads for the fragment shader: byte colours, cut-out pieces,
 * the switch to distance-field drawing and the radial fill's measure.
 */
#include "render/quad_vertex.h"

#include <algorithm>
#include <cmath>

namespace render {

void SetColor(std::uint8_t out[4], const platform::Color& c) {
  const float channels[4] = {c.r, c.g, c.b, c.a};
  // Clamped before rounding, so channels outside 0..1 cannot wrap in a byte; 0.5 gives 128.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
}

Quad QuadPiece(const Quad& whole, platform::Vec2 from, platform::Vec2 to) {
  const platform::Vec2 at[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
  // Bilinear across the whole's corners (bottom-left, bottom-right, top-right, top-left).
  auto mix = [&whole](platform::Vec2 f, auto value) {
    const float bottom = value(whole[0]) + (value(whole[1]) - value(whole[0])) * f.x;
    const float top = value(whole[3]) + (value(whole[2]) - value(whole[3])) * f.x;
    return bottom + (top - bottom) * f.y;
  };
  // Starting from a copy keeps what is not mixed below, such as half sizes, radius and mode. With
  // localX and localY still measured from the whole's centre, rounded corners and borders fall
  // where they did.
  Quad q = whole;
  for (size_t k = 0; k < 4; ++k) {
    QuadVertex& v = q[k];
    v.x = mix(at[k], [](const QuadVertex& c) { return c.x; });
    v.y = mix(at[k], [](const QuadVertex& c) { return c.y; });
    v.z = mix(at[k], [](const QuadVertex& c) { return c.z; });
    v.u = mix(at[k], [](const QuadVertex& c) { return c.u; });
    v.v = mix(at[k], [](const QuadVertex& c) { return c.v; });
    v.localX = mix(at[k], [](const QuadVertex& c) { return c.localX; });
    v.localY = mix(at[k], [](const QuadVertex& c) { return c.localY; });
    for (size_t i = 0; i < 4; ++i) {
      v.color[i] = static_cast<std::uint8_t>(std::lround(mix(at[k], [i](const QuadVertex& c) { return static_cast<float>(c.color[i]); })));
      v.color2[i] = static_cast<std::uint8_t>(std::lround(mix(at[k], [i](const QuadVertex& c) { return static_cast<float>(c.color2[i]); })));
    }
  }
  return q;
}

void UseDistanceField(Quad& q) {
  for (QuadVertex& v : q) {
    v.mode = static_cast<float>(QuadMode::Text);
    // For text this is the outline width, so a value left from a shape, 5 by default, would draw
    // an outline.
    v.param = 0;
    v.soft = 0;
    v.radius = -1;
  }
}

float RadialParam(float fill) {
  if (fill >= 1) return 5;
  if (fill <= 0) return -1;
  const float a = fill * 6.28318531f;
  const float up = std::cos(a), right = std::sin(a);
  const float t = right / (std::abs(up) + std::abs(right));
  // Going clockwise, a quarter turn gives 1, a half 2 and three quarters 3. In the last quarter t
  // is negative: a fill of 0.875 has t = -0.5 and gives 3.5.
  if (up >= 0) return right >= 0 ? t : 4 + t;
  return 2 - t;
}

}  // namespace render
