/*
 * Turns haptic requests into buzz lengths for the browser, with VibrationPacer deciding first
 * whether a request may sound at all.
 */
#include "app/web/vibration_pattern.h"

namespace app {

std::vector<int> VibrationPattern(platform::HapticKind kind, bool fallbackVibrate) {
  using platform::HapticKind;
  std::vector<int> pattern;
  switch (kind) {
    case HapticKind::Selection: pattern = {8}; break;
    case HapticKind::LightImpact: pattern = {12}; break;
    case HapticKind::SoftImpact: pattern = {16}; break;
    case HapticKind::RigidImpact: pattern = {20}; break;
    case HapticKind::MediumImpact: pattern = {25}; break;
    case HapticKind::HeavyImpact: pattern = {40}; break;
    case HapticKind::Success: pattern = {15, 60, 25}; break;
    case HapticKind::Warning: pattern = {30, 80, 30}; break;
    case HapticKind::Failure: pattern = {40, 60, 40, 60, 40}; break;
  }
  if (fallbackVibrate && pattern.size() > 1) {
    int total = 0;
    // Even places are buzzes and odd ones pauses, so Success becomes one buzz of 15 + 25 = 40.
    for (size_t i = 0; i < pattern.size(); i += 2) total += pattern[i];
    pattern = {total};
  }
  return pattern;
}

std::vector<int> VibrationPacer::Pattern(platform::HapticKind kind, bool fallbackVibrate, double nowMs) {
  if (!touched_) return {};
  if (kind == platform::HapticKind::Selection) {
    // Without ticked_, a first tick before 60 ms would be refused. Refused ticks leave lastTickMs_
    // alone, so requests every 20 ms still play at every third.
    if (ticked_ && nowMs - lastTickMs_ < kSelectionSpacingMs) return {};
    ticked_ = true;
    lastTickMs_ = nowMs;
  }
  return VibrationPattern(kind, fallbackVibrate);
}

}  // namespace app
