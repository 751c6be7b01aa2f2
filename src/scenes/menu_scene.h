#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kMenuScene = "Menu";

// The main menu scene and the templates it spawns.
void RegisterMenuScene(platform::World& world);

// The managers that live for the whole run (match sequencer, question bank, opponent names, quest
// tracker), filled from the content. Every scene that may be the first of a run holds them; a copy made
// while one runs removes itself.
void AddLongLivedManagers(platform::World& world);

}  // namespace scenes
