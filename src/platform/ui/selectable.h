#pragma once
#include "platform/component.h"

namespace platform {

// An element the player operates (button, input field, slider). Presses on it, or on anything inside it
// that takes hits, reach it while it is interactable.
class Selectable : public Component {
 public:
  bool interactable = true;

  // Own flag, active and enabled, and every visibility group above it interactable.
  bool IsInteractable() const;
};

}  // namespace platform
