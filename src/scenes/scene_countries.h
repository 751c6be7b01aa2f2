#pragma once
#include "platform/world.h"

namespace scenes {

// A level scene opened on its own (not from the menu) still gets the country table its contestants draw
// their flags from; with the table loaded already this does nothing.
void EnsureCountries(platform::World& world);

}  // namespace scenes
