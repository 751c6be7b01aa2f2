#pragma once
#include "platform/component.h"
#include "platform/services/haptics.h"

namespace quizdown {

// Plays a haptic of its kind on every click of the button on the same object.
class ButtonHaptic : public platform::Component {
 public:
  platform::HapticKind hapticType = platform::HapticKind::Selection;  // scene data

  void Start() override;
};

}  // namespace quizdown
