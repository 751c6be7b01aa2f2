/*
 * Tests the element's own state first; the visibility groups are consulted only if that passes.
 */
#include "platform/ui/selectable.h"

#include "platform/game_object.h"
#include "platform/ui/visibility_group.h"

namespace platform {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && VisibilityGroup::EffectiveInteractable(gameObject());
}

}  // namespace platform
