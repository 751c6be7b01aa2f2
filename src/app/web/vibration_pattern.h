#pragma once
#include <vector>

#include "platform/services/haptics.h"

namespace app {

// How a haptic kind feels through the browser's vibration interface, which only knows on and off: the
// lengths in milliseconds of alternate buzzes and pauses, light kinds short and single, outcomes in
// patterns. A request marked as a fallback (no finer motor) is a plain buzz of the same weight.
std::vector<int> VibrationPattern(platform::HapticKind kind, bool fallbackVibrate);

}  // namespace app
