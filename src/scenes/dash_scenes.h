#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kDash3QScene = "Dash 3Q";
inline constexpr const char* kDash4QScene = "Dash 4Q";

// The dash level scenes ("Dash 3Q": three questions against 9 opponents; "Dash 4Q": four against 11) and
// the course templates they spawn.
void RegisterDashScenes(platform::World& world);

}  // namespace scenes
