#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace quizdown {

// Places play's camera of a trap-door round so the whole stage fits the screen whatever its shape: it looks
// at `focus` from `pitch` degrees above the horizontal, from as near as keeps every point of `keepInView`
// inside the screen's width and inside the band of its height between `screenBottom` and `screenTop`
// (shares of the half height from the middle, -1 the bottom edge, 1 the top), which keeps the stage clear
// of the captions above and below it: the camera is lifted so the focus shows at the band's middle. A tall
// narrow screen moves the camera back.
class TrapDoorCameraFit : public platform::Component {
 public:
  platform::Vec3 focus{0};
  float pitch = 60;  // degrees
  std::vector<platform::Vec3> keepInView;
  float sideMargin = 0.94f;  // share of the half width the points may use
  float screenTop = 0.4f;
  float screenBottom = -0.8f;
  // The same on a landscape screen, whose lower canvas gives the captions a larger share of the height.
  float landscapeScreenTop = 0.4f;
  float landscapeScreenBottom = -0.8f;

  void LateUpdate() override;
  // The distance from the focus that fits the points, for a screen of that size.
  float FitDistance(platform::Vec2 screenPixels) const;

 private:
  float FieldOfView() const;
  // The band in force for a screen of that size: {top, bottom}.
  platform::Vec2 Band(platform::Vec2 screenPixels) const;
};

}  // namespace quizdown
