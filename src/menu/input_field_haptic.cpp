/*
 * Each edit callback plays one fixed haptic and keeps no state; ending an edit plays Success
 * whatever was typed.
 */
#include "menu/input_field_haptic.h"

#include "platform/services/haptics.h"
#include "platform/world.h"

namespace quizdown {

void InputFieldHaptic::OnStartEdit() { world().haptics().Play(platform::HapticKind::LightImpact); }

void InputFieldHaptic::OnEndEdit() { world().haptics().Play(platform::HapticKind::Success); }

}  // namespace quizdown
