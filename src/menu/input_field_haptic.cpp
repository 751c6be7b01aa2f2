/*
 * Plays feedback as a text field's editing starts and ends; only the start has a sound as well as
 * a haptic.
 */
#include "menu/input_field_haptic.h"

#include "platform/services/haptics.h"
#include "platform/world.h"
#include "state/sound_cues.h"

namespace quizdown {

void InputFieldHaptic::OnStartEdit() {
  world().haptics().Play(platform::HapticKind::LightImpact);
  world().sound().Play(cue::kTap);
}

void InputFieldHaptic::OnEndEdit() { world().haptics().Play(platform::HapticKind::Success); }

}  // namespace quizdown
