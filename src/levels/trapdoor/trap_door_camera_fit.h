#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace quizdown {

// Where on the screen the stage may show: the edges of that part, as shares of the half width and half
// height from the middle (-1 the left or bottom edge, 1 the right or top one).
struct StageArea {
  float left = -1, right = 1, bottom = -1, top = 1;
};

// Places play's camera of a trap-door round so the whole stage fits the screen whatever its shape: it looks
// at `focus` from `pitch` degrees above the horizontal, from as near as keeps every point of `keepInView`
// inside the part of the screen the captions leave free, and is moved along its own axes so the focus shows
// in the middle of that part. Nearer is larger: the answers on the stage read as large as that part allows.
// On a portrait screen the captions lie above and below the stage, which takes the width: between
// `screenBottom` and `screenTop` (shares of the half height), `sideMargin` of the half width. On a landscape
// one the width is there to spare and the height is short: the captions stand in a column at one side
// (`landscapeClear`, canvas units kept clear at each edge, the safe area's added), so the stage has the
// whole height beside them.
class TrapDoorCameraFit : public platform::Component {
 public:
  platform::Vec3 focus{0};
  float pitch = 60;  // degrees
  std::vector<platform::Vec3> keepInView;
  float sideMargin = 0.94f;
  float screenTop = 0.4f;
  float screenBottom = -0.8f;
  struct Clear {
    float left = 0, right = 0, bottom = 0, top = 0;
  };
  Clear landscapeClear;

  void LateUpdate() override;
  // The part of the screen the stage may use.
  StageArea Area() const;

 private:
  // The distance from the focus that fits the points into the area.
  float FitDistance(const StageArea& area, float tanV, float aspect) const;
  float FieldOfView() const;
};

}  // namespace quizdown
