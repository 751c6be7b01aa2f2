/*
 * Shows the privacy panel while no answer is stored; either button stores 1 or 0 and hides it.
 */
#include "publisher/privacy/privacy_helper.h"

#include "platform/game_object.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "publisher/privacy/idfa.h"

namespace quizdown {

void PrivacyHelper::Awake() { IDFA::idfaDesc() = "This identifier will be used to deliver personalized ads."; }

void PrivacyHelper::Start() {
  canvasGroup = gameObject().GetComponent<platform::VisibilityGroup>();
  if (canvasGroup) {
    // Asks whether an answer exists, not what it is, so a stored refusal (0) also keeps the panel
    // hidden.
    if (HasPref(world().prefs(), ppOptIn))
      canvasGroup->Hide();
    else
      canvasGroup->Show();
  }
  IDFA::OnIDFAStatus = [](IDFA::Status) {};
}

void PrivacyHelper::OptInPressed() { Answer(1); }

void PrivacyHelper::OptOutPressed() { Answer(0); }

void PrivacyHelper::Answer(int optIn) {
  WritePref(world().prefs(), ppOptIn, optIn);
  if (canvasGroup) canvasGroup->Hide();
}

}  // namespace quizdown
