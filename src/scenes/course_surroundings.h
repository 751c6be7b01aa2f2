#pragma once
#include "platform/world.h"

namespace scenes {

// The world around a race course along +z: sky, sun and a few islands and clouds beside it, from behind
// the start to past the finish.
void BuildCourseSurroundings(platform::World& w, float courseLength);

}  // namespace scenes
