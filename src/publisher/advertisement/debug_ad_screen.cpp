/*
 * Runs a placeholder advertisement: SetUp locks the hide button and starts the count-down, Update
 * runs it down on unscaled time and unlocks the button at zero, and a press then reports success
 * once through onClosed.
 */
#include "publisher/advertisement/debug_ad_screen.h"

#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace quizdown {

void DebugAdScreen::SetUp(Kind kind, float hideTimerSeconds) {
  kind_ = kind;
  left_ = hideTimerSeconds;
  if (bHide) {
    bHide->interactable = false;
    bHide->AddListener([this] { Close(); });
  }
  ShowMessage();
}

void DebugAdScreen::Update() {
  if (closed_ || left_ <= 0) return;
  left_ = std::max(0.0f, left_ - world().time().unscaledDeltaTime);
  ShowMessage();
  if (left_ <= 0 && bHide) bHide->interactable = true;
}

void DebugAdScreen::ShowMessage() {
  // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only when the time is up.
  const int seconds = static_cast<int>(std::ceil(left_));
  if (seconds == shown_ || !tMessage) return;
  shown_ = seconds;
  const std::string timer = std::to_string(seconds);
  tMessage->SetPlainText(kind_ == Kind::Interstitial
                             ? "This is an interstitial debug UI for Editor Preview Purpose\n Hide Timer : " + timer + "s"
                             : "This is a rewarded video debug UI for Editor Preview Purpose \n Hide Timer : " + timer + "s");
}

void DebugAdScreen::Close() {
  if (closed_ || left_ > 0) return;
  // Set before the callback, so a second press reports nothing.
  closed_ = true;
  if (onClosed) onClosed(true);
}

}  // namespace quizdown
