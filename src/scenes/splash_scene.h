#pragma once
#include "platform/world.h"
#include "scenes/scene_catalog.h"

namespace scenes {

// The game opens on it.
inline constexpr const char* kSplashScene = kStartScene;

// The opening scene: the logo's punch, then the menu.
void RegisterSplashScene(platform::World& world);

}  // namespace scenes
