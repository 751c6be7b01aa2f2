/*
 * Records each haptic request while haptics are on, then passes it to the device callback if one
 * is set; a request made while they are off is neither played nor recorded.
 */
#include "platform/services/haptics.h"

#include "platform/services/newest_kept.h"

namespace platform {

const char* HapticKindName(HapticKind kind) {
  static const char* const kNames[] = {"Selection",   "Success",     "Warning",     "Failure",   "LightImpact",
                                       "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
  // As unsigned, a negative kind becomes a huge index, so one upper bound check catches both ends.
  const auto i = static_cast<unsigned>(kind);
  return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "Unknown";
}

void Haptics::Play(HapticKind kind, bool fallbackVibrate) {
  if (!enabled_) return;
  MakeRoomForOne(played_, kKeptRequests);
  played_.push_back({kind, fallbackVibrate});
  if (device_) device_(kind, fallbackVibrate);
}

}  // namespace platform
