#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace quizdown {

// Frames the menu's stage for the screen's shape: the camera on its object keeps its place and turns and
// narrows or widens its view so the dancers (the points given) fill the open band between the player card
// at the top and the buttons at the bottom, whole, on any screen from a tall phone to a desktop window.
class MenuStageFraming : public platform::Component {
 public:
  std::vector<platform::Vec3> points;  // scene data: the dancers' outline, arms and hats included
  float topClear = 0;     // canvas units from the top kept for the interface (the safe area's is added)
  float bottomClear = 0;  // from the bottom
  float sideClear = 30;
  // The same on a landscape canvas, where the interface stands in other places.
  float landscapeTopClear = 0;
  float landscapeBottomClear = 0;

  void LateUpdate() override;
};

}  // namespace quizdown
