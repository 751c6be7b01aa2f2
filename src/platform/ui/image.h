#pragma once
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// A sprite (or a plain colour when no sprite is named) filling its object's UiRect.
class Image : public Component {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial };

  std::string sprite;  // content name; empty draws a solid rectangle
  Color color;
  // Part shown, 0..1: from the left (horizontal), from the bottom (vertical), or clockwise from the top
  // (radial). Ignored with FillMethod::None.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::None;
  bool preserveAspect = false;  // fit the sprite inside the rect keeping its proportions
  bool raycastTarget = true;    // takes presses, so it blocks what is under it

  float clampedFillAmount() const;
};

}  // namespace platform
