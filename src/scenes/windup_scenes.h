#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kWindUp8Scene = "Wind Up 8";
inline constexpr const char* kWindUp10Scene = "Wind Up 10";
inline constexpr const char* kWindUpPlayerFlyer = "Wind Up Player Flyer";
inline constexpr const char* kWindUpAiFlyer = "Wind Up AI Flyer";

// The wind-up level scenes ("Wind Up 8": the player and 7 opponents; "Wind Up 10": the player and 9) and
// the flyer templates they spawn.
void RegisterWindUpScenes(platform::World& world);

}  // namespace scenes
