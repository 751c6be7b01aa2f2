#include "platform/graphics/color_gradient.h"

#include <algorithm>

namespace platform {

Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Color{};
  std::vector<Key> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (t <= sorted.front().time) return sorted.front().color;
  for (size_t i = 1; i < sorted.size(); ++i) {
    if (t > sorted[i].time) continue;
    const float span = sorted[i].time - sorted[i - 1].time;
    const float f = span > 0 ? (t - sorted[i - 1].time) / span : 1.0f;
    return Lerp(sorted[i - 1].color, sorted[i].color, f);
  }
  return sorted.back().color;
}

}  // namespace platform
