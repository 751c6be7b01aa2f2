#pragma once
#include <vector>

#include "platform/math.h"

namespace platform {

// Colours placed along 0..1; a value between two keys blends them linearly, one outside the keys takes
// the nearest. Keys may be given in any order. Without keys every value is white.
struct ColorGradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys;

  Color Evaluate(float t) const;
};

}  // namespace platform
