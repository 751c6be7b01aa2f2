#pragma once
#include "platform/world.h"

namespace scenes {

// Templates of pooled effects every scene may spawn: "Ground Hit", the dust puff of a landing.
void RegisterEffectTemplates(platform::World& world);

}  // namespace scenes
