#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kWindUp8Scene = "Wind Up 8";
inline constexpr const char* kWindUp10Scene = "Wind Up 10";

// The wind-up level scenes ("Wind Up 8": the player and 7 opponents; "Wind Up 10": the player and 9) and
// the flyer templates they spawn.
void RegisterWindUpScenes(platform::World& world);

}  // namespace scenes
