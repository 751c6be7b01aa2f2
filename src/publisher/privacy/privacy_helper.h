#pragma once
#include "platform/component.h"
#include "platform/ref.h"
#include "state/dip.h"

namespace platform {
class VisibilityGroup;
}

namespace quizdown {

// The privacy panel: asks once whether the player opts in to personalised advertising, stores the answer
// and never shows again.
class PrivacyHelper : public platform::Component {
 public:
  static constexpr IntPrefKey ppOptIn = PrefKeys::ppOptIn;

  platform::Ref<platform::VisibilityGroup> canvasGroup;

  void Awake() override;
  void Start() override;
  void OptInPressed();
  void OptOutPressed();

 private:
  void Answer(int optIn);
};

// A component of the privacy set-up that does nothing of its own.
class FBHelper : public platform::Component {};

}  // namespace quizdown
