#include "menu/button_haptic.h"

#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"
#include "platform/world.h"

namespace quizdown {

void ButtonHaptic::Start() {
  auto* button = gameObject().GetComponent<platform::Button>();
  if (!button) {
    platform::Log::Warning("ButtonHaptic on '" + gameObject().name() + "' has no button to listen to.");
    return;
  }
  // The button may outlive this component: the listener checks that it is still there.
  platform::Ref<ButtonHaptic> self(this);
  button->AddListener([self] {
    if (self) self->world().haptics().Play(self->hapticType);
  });
}

}  // namespace quizdown
