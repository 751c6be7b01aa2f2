#pragma once
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// The sky behind the scene: one per scene (the first active one counts). Without one the renderer draws
// these defaults.
class SkyGradient : public Component {
 public:
  Color zenith = Color::Rgb(0x2F6FE0);   // straight up
  Color horizon = Color::Rgb(0xBFE6FF);  // at eye level; also the colour of the distance fog
  Color ground = Color::Rgb(0xD9EEF7);   // below the horizon
};

}  // namespace platform
