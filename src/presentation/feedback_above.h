#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Transform;
}

namespace quizdown {

// A feedback caption (RIGHT!, WRONG!) that rides above the runner it was shown for, where the camera that
// follows the runner keeps it in view, and goes away after a moment so it never covers the next question.
class FeedbackAbove : public platform::Component {
 public:
  platform::Ref<platform::Transform> runner;  // set when it is shown
  platform::Vec3 offset{0, 3.6f, 1.5f};       // from the runner's feet, world units
  // Sideways it takes only this share of the runner's distance from the middle, so in an outer lane it
  // stays on screen.
  float middleX = 0;
  float sideShare = 0.5f;
  float showSeconds = 0.9f;                   // game seconds

  void LateUpdate() override;

 private:
  double shownAt_ = -1;
};

}  // namespace quizdown
