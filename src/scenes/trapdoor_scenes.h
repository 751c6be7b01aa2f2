#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kTrapDoor10Scene = "Trap Door 10";
inline constexpr const char* kTrapDoor14Scene = "Trap Door 14";

// The trap-door level scenes ("Trap Door 10": the player against 10 opponents; "Trap Door 14": against 14)
// and the contestant templates they spawn.
void RegisterTrapDoorScenes(platform::World& world);

}  // namespace scenes
