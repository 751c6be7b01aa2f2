#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class VirtualCamera;
class WorldText;
}  // namespace platform

namespace quizdown {

class WindUpFlyer;

// Where the play camera looks in a wind-up round: over the dial board while the answers are given, then
// after the player's flyer as it flies, catching up smoothly and backing off as far as the flyer has grown. On a screen narrower than the one the stage
// is framed for, the camera backs off so the board and the row still fit across it.
//
// A landscape screen has the height of a portrait phone's width, too low for the question, the row and
// the dial one above the other at their portrait size. There the question stands beside the dial
// (`wideQuestionAt`, from the board), the camera aims between the two (`wideFocus`) from the same offset,
// and its field of view narrows until `keptScaleAt` (the nearest answers) spans as many canvas units as on
// the portrait phone of the same short side: the canvas's height against the portrait reference's, and
// that point's depth from the camera against its depth in portrait. Standing back a little for the wider
// aim flattens the view, so what lies beyond grows a little more: the board's text keeps at least its
// portrait size, and the width shows what stands beside the dial.
class WindUpCameraFocus : public platform::Component {
 public:
  platform::Ref<WindUpFlyer> flyer;
  platform::Ref<platform::VirtualCamera> vcam;
  platform::Vec3 boardFocus{0};
  platform::Vec3 keptScaleAt{0};
  platform::Vec3 flightOffset{0};  // from the flyer, while it flies
  platform::Vec3 cameraOffset{0};  // the camera from the focus, on the framed screen shape
  float framedAspect = 9.0f / 16.0f;
  float backOffPerScale = 0.6f;  // in flight, the camera backs off this much per unit of the flyer's growth
  float catchUpSeconds = 0.6f;     // time to close most of the gap

  // The question's place from its parent (the board) on a portrait and on a landscape screen, and the
  // camera's aim on a landscape screen.
  platform::Ref<platform::WorldText> question;
  platform::Vec3 tallQuestionAt{0};
  platform::Vec3 wideQuestionAt{0};
  platform::Vec3 wideFocus{0};

  void Start() override;
  void LateUpdate() override;

 private:
  platform::Vec3 AnsweringFocus() const;
  float WideFieldOfView() const;

  bool following_ = false;
  float tallFieldOfView_ = 60;  // the camera's own, kept for portrait
};

}  // namespace quizdown
