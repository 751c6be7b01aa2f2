#pragma once
#include "platform/component.h"

namespace quizdown {

// Stacks the toast cards under this object from the top down, so toasts raised together do not cover
// each other.
class ToastColumn : public platform::Component {
 public:
  float spacing = 24;  // canvas units between cards

  void LateUpdate() override;
};

}  // namespace quizdown
