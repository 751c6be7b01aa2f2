#pragma once
#include <vector>

#include "platform/services/haptics.h"

namespace app {

// How a haptic kind feels through the browser's vibration interface, which only knows on and off: the
// lengths in milliseconds of alternate buzzes and pauses, light kinds short and single, outcomes in
// patterns. A request marked as a fallback (no finer motor) is a plain buzz of the same weight.
std::vector<int> VibrationPattern(platform::HapticKind kind, bool fallbackVibrate);

// Paces the buzzes a phone is asked for: none before the player's first touch (browsers refuse them, and
// say so in the console), and the selection tick, which the dial asks for on every frame it turns, at
// most once every kSelectionSpacingMs.
class VibrationPacer {
 public:
  static constexpr double kSelectionSpacingMs = 60;
  void Touched() { touched_ = true; }
  // The pattern to play at `nowMs` for the request, or none.
  std::vector<int> Pattern(platform::HapticKind kind, bool fallbackVibrate, double nowMs);

 private:
  bool touched_ = false;
  bool ticked_ = false;
  double lastTickMs_ = 0;
};

}  // namespace app
