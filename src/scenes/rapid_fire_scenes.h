#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kRapidFireStudioScene = "Rapid Fire Studio";
inline constexpr const char* kRapidFireSkyScene = "Rapid Fire Sky";

// The final's scenes, three AI contestants against the player each: "Rapid Fire Studio" (a television
// stage, the answers in two rows of two) and "Rapid Fire Sky" (towers above the clouds, the answers in
// one column of four).
void RegisterRapidFireScenes(platform::World& world);

}  // namespace scenes
