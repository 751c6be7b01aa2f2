#pragma once
#include <vector>

#include "platform/graphics/material.h"

namespace platform {
class World;
}

namespace render {

// The full-screen passes that change this frame's picture, in the order they run: the enabled ones on
// the camera that looks, less those with nothing to do (a ripple at no strength bends nothing). With
// none left, the frame is drawn straight to the screen, with no copy of it through a pass.
void PassesThatShow(platform::World& world, std::vector<platform::MaterialRef>& out);

// Below this strength a ripple moves no pixel by a hundredth of one.
inline constexpr float kRippleAtRest = 0.01f;

}  // namespace render
