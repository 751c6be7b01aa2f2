#include "platform/graphics/color_gradient.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float time) const {
  if (keys_.empty()) return Color{};
  const float t = std::clamp(time, 0.0f, 1.0f);
  if (t <= keys_.front().time) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
  }
  return keys_.back().color;
}

}  // namespace platform
