/*
 * Sorts the colour keys once, on construction, so that evaluation can stop at the first key at or
 * past the point and blend from its predecessor.
 */
#include "platform/graphics/color_gradient.h"

#include <algorithm>

namespace platform {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.at < b.at; });
}

Color ColorGradient::Evaluate(float at) const {
  if (keys_.empty()) return Color{1, 1, 1, 1};
  if (at <= keys_.front().at) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& to = keys_[i];
    if (at > to.at) continue;
    const Key& from = keys_[i - 1];
    const float span = to.at - from.at;
    // Between keys at 0.2 and 0.6, asking for 0.3 blends a quarter of the way.
    return span > 0 ? Lerp(from.color, to.color, (at - from.at) / span) : to.color;
  }
  return keys_.back().color;
}

}  // namespace platform
