#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

namespace quizdown {

// Draws a display-only slider's value as the fill of an image, which is what the player sees of a bar.
class ProgressBarFill : public platform::Component {
 public:
  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::Image> fill;  // filled horizontally

  void LateUpdate() override;
};

}  // namespace quizdown
