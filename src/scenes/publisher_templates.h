#pragma once
#include "platform/world.h"

namespace scenes {

// The ad gateway's own templates: the banner's background strip and the debug network's placeholder screen.
void RegisterPublisherTemplates(platform::World& world);

}  // namespace scenes
