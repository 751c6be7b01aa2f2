#pragma once
#include "platform/world.h"

namespace scenes {

inline constexpr const char* kTrackingExampleScene = "Tracking Example";

// The publisher layer's templates (the banner's background strip, the debug ad network's placeholder
// screen) and the tracking prompt's sample screen.
void RegisterPublisherTemplates(platform::World& world);

}  // namespace scenes
