#pragma once
#include <string>

#include "platform/world.h"

namespace scenes {

// Name of the scene the game opens on.
inline constexpr const char* kStartScene = "Splash";
// A stand-in to open while the start scene is not authored yet.
inline constexpr const char* kShowcaseScene = "Showcase";

// Registers every authored scene and template of the game with the world.
void RegisterAll(platform::World& world);

// The scene to open: the start scene once it is registered, the showcase until then.
std::string StartScene(platform::World& world);

}  // namespace scenes
