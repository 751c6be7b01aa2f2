#pragma once
#include "platform/math.h"

namespace platform {
class CharacterVisual;
class GameObject;
class WorldText;
}  // namespace platform

namespace scenes {

// What the contestants of every level kind are made of, for their templates.
inline constexpr float kContestantHeight = 1.5f;
inline constexpr float kContestantWidth = 0.9f;

// A body that keeps upright (gravity on or off), a box as big as the bean, the animation state and the
// bean itself, on `layer`.
platform::CharacterVisual& ContestantBody(platform::GameObject& root, int layer, bool gravity);
// A name tag above the head that turns to the camera.
platform::WorldText& Nameplate(platform::GameObject& root, platform::Color colour);

}  // namespace scenes
