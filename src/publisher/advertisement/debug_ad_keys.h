#pragma once
#include "platform/component.h"

namespace quizdown {

// With the debug ad network plugged in, keys try the gateway: B shows or hides a banner, I asks for an
// interstitial, R for a rewarded video (the game itself never asks for one). Read inside the frame, where
// the typed text is, and never while a text field has focus: there the letters are the player's.
class DebugAdKeys : public platform::Component {
 public:
  void Update() override;
};

}  // namespace quizdown
