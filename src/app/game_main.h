#pragma once
#include "platform/world.h"

namespace app {

// Registers every authored scene and template of the game with the world.
void RegisterGame(platform::World& world);

}  // namespace app
