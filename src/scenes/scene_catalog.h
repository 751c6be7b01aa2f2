#pragma once
#include "platform/world.h"

namespace scenes {

// Name of the scene the game opens on.
inline constexpr const char* kStartScene = "Splash";

// Registers every authored scene and template of the game with the world.
void RegisterAll(platform::World& world);

}  // namespace scenes
