#pragma once
#include "platform/world.h"

namespace scenes {

// "Showcase": a short stretch of track with contestants in their different motions, a flag, confetti,
// animated captions and an answer panel, so the look of the game can be seen and checked before the
// real menu and levels exist.
void RegisterShowcaseScene(platform::World& world);

}  // namespace scenes
