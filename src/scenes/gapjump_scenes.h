#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kGapJump3QScene = "Gap Jump 3Q";
inline constexpr const char* kGapJump4QScene = "Gap Jump 4Q";

// The gap-jump level scenes ("Gap Jump 3Q": three gaps against 20 opponents; "Gap Jump 4Q": four
// against 22) and the course templates they spawn. Needs the dash templates (the start area and the finish line).
void RegisterGapJumpScenes(platform::World& world);

}  // namespace scenes
