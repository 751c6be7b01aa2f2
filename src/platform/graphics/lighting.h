#pragma once
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// The scene's light: one warm sun, a sky and ground ambient, and distance fog. One per scene (the first
// active one counts); without one the renderer uses these defaults.
class Lighting : public Component {
 public:
  Vec3 sunDirection = glm::normalize(Vec3(-0.35f, -0.8f, 0.45f));  // the way the light travels
  Color sunColor = Color::Rgb(0xFFE9C7);
  float sunIntensity = 0.85f;
  Color ambientSky = Color::Rgb(0xB5CCF2);
  Color ambientGround = Color::Rgb(0xE8C9A8);
  float ambientIntensity = 0.55f;
  // Fog fades to the sky's horizon colour between these distances from the camera.
  float fogStart = 35;
  float fogEnd = 140;
  float fogMaximum = 0.85f;  // how far the farthest things fade (1: into the sky entirely)
};

}  // namespace platform
