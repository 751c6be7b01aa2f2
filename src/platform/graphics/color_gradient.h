#pragma once
#include <vector>

#include "platform/math.h"

namespace platform {

// A colour that changes along 0..1: keys at places, blended linearly between them and held beyond the
// first and the last. Without keys it is white.
class ColorGradient {
 public:
  struct Key {
    float time = 0;  // 0..1
    Color color;
  };

  ColorGradient() = default;
  // Keys in any order; they are kept sorted by time.
  explicit ColorGradient(std::vector<Key> keys);

  Color Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace platform
