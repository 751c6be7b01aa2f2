/*
 * Encodes colours, distance-field settings and radial fills into the values the flat shaders read
 * from each quad corner.
 */
#include "render/quad_vertex.h"

#include <algorithm>
#include <cmath>

namespace render {

void SetColor(std::uint8_t out[4], const platform::Color& c) {
  const float channels[4] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
}

void UseDistanceField(Quad& q) {
  for (QuadVertex& v : q) {
    v.mode = static_cast<float>(QuadMode::Text);
    v.param = 0;
    v.soft = 0;
    v.radius = -1;
  }
}

float RadialParam(float fill) {
  // Lies beyond the 0 to 4 scale, so a whole fill cuts nothing.
  if (fill >= 1) return 5;
  if (fill <= 0) return -1;
  const float a = fill * 6.28318531f;
  const float up = std::cos(a), right = std::sin(a);
  // Quarter, half and three-quarter turns give 1, 2 and 3.
  const float t = right / (std::abs(up) + std::abs(right));
  if (up >= 0) return right >= 0 ? t : 4 + t;
  return 2 - t;
}

}  // namespace render
