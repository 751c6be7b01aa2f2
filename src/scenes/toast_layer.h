#pragma once
#include "platform/world.h"

namespace quizdown {
class ToastManager;
}

namespace scenes {

// The toast card template, registered by the first toast layer built.
inline constexpr const char* kToastCardTemplate = "Toast Card";

void RegisterToastCard(platform::World& world);

// A toast manager with its own canvas over everything else, stacking cards from `top` canvas units below
// the top edge. Every scene in which a quest can complete holds one, so the completion is seen there.
quizdown::ToastManager& AddToastLayer(platform::World& world, float top);

}  // namespace scenes
