#pragma once
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/world.h"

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

// The player's template: tagged, on the shared body (see ContestantBody), with the player's eyes.
platform::CharacterVisual& PlayerBody(platform::GameObject& root, int layer, bool gravity);
// The player's name tag, in its yellow, showing the player's name.
void PlayerNameTag(platform::GameObject& root);

// The player's bean colour, its own in every level.
inline constexpr unsigned kPlayerColour = 0xFF7B3A;

// The player's bean in its colour and the player's cap.
void DressPlayer(platform::GameObject& player);
// Opponent `i`'s bean: the bright colours and the eyes handed out in turn, and hat `firstOutfit + i % outfits`.
void DressOpponent(platform::GameObject& opponent, int i, int firstOutfit, int outfits);

// Spawns `count` opponents of `templateName` at `place(i)`, named `namePrefix` and their number from 1 and
// dressed in turn (see DressOpponent); `take(ai)` tunes each one and hands it to the round. A spawn without
// an `Ai` is left as it is.
template <typename Ai, typename Place, typename Take>
void SpawnOpponents(platform::World& w, const char* templateName, int count, const char* namePrefix, int firstOutfit,
                    int outfits, Place place, Take take) {
  for (int i = 0; i < count; ++i) {
    platform::GameObject* opponent = w.Spawn(templateName, place(i));
    auto* ai = opponent ? opponent->GetComponent<Ai>() : nullptr;
    if (!ai) continue;
    opponent->SetName(namePrefix + std::to_string(i + 1));
    take(*ai);
    DressOpponent(*opponent, i, firstOutfit, outfits);
  }
}

}  // namespace scenes
