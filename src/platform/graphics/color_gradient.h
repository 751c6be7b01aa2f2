#pragma once
#include <vector>

#include "platform/math.h"

namespace platform {

// Colours at points from 0 to 1, blended linearly between them; before the first and after the last key
// the end colours hold. Keys are kept in order of their point.
class ColorGradient {
 public:
  struct Key {
    float at = 0;
    Color color;
  };

  ColorGradient() = default;
  explicit ColorGradient(std::vector<Key> keys);

  Color Evaluate(float at) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace platform
