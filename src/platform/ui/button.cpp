/*
 * Runs the click listeners at once, unless the button is not interactable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace platform
