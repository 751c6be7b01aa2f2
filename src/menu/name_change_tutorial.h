#pragma once
#include "state/dip.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class VisibilityGroup;
}

namespace quizdown {

// The hint that the name can be changed: shown on the first few visits of the menu, then never again.
class NameChangeTutorial : public platform::Component {
 public:
  static constexpr IntPrefKey ppNameChangeTutorial = PrefKeys::ppNameChangeTutorial;
  platform::Ref<platform::VisibilityGroup> canvasGroup;  // on this object, found on the first frame

  void Start() override;
  // Hides the hint for this visit only.
  void HideForNow();
  // The player has changed the name: the hint has done its work and never shows again.
  void NameChanged();
};

}  // namespace quizdown
