#pragma once
#include "platform/world.h"

namespace scenes::rapidfire {

inline constexpr const char* kPlayerContestant = "Rapid Fire Player";
inline constexpr const char* kAiContestant = "Rapid Fire AI";

// Where a contestant's name display sits above its feet, at size 1; a win raises it by 0.6 more. The
// player's sits above the marker arrow over its head (about 2.35 to 2.8, a hop lifts it to 3.3), so the
// arrow covers neither the flag nor, once raised, the name.
inline constexpr float kNameY = 2.2f;
inline constexpr float kPlayerNameY = 2.9f;

// The two contestants of the final: a bean with its happy and angry effects, a crown waiting at size 0
// on its head, and the name and flag display above.
void RegisterRapidFireTemplates(platform::World& world);

}  // namespace scenes::rapidfire
