/*
 * Bounds the fill fraction to 0..1, with NaN becoming 0.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace platform {

float Image::clampedFillAmount() const {
  if (!(fillAmount > 0)) return 0;
  return std::min(fillAmount, 1.0f);
}

}  // namespace platform
