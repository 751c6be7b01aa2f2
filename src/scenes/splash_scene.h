#pragma once
#include "platform/world.h"
#include "scenes/scene_catalog.h"

namespace scenes {

// The game opens on it.
inline constexpr const char* kSplashScene = kStartScene;

// Game seconds from the splash's first frame to the menu. Short, so a phone reaches the menu within a
// second of opening the page: the page's own loading screen has shown the name while the game loaded.
inline constexpr float kSplashSeconds = 0.5f;

// The opening scene: the logo's punch, then the menu.
void RegisterSplashScene(platform::World& world);

}  // namespace scenes
