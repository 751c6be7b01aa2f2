#pragma once
#include "platform/component.h"

namespace quizdown {

// Haptics for editing a text field: a light tap when editing starts, a success when it ends.
class InputFieldHaptic : public platform::Component {
 public:
  void OnStartEdit();
  void OnEndEdit();
};

}  // namespace quizdown
