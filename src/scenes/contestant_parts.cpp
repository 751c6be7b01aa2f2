/*
 * Assembles contestants from components and gives them their looks. PlayerBody and PlayerNameTag
 * add to the shared ContestantBody and Nameplate, while the Dress functions recolour a body that
 * already exists and so have to run after it is built. The builders add components without
 * checking for existing ones, so each is meant to run once per object.
 */
#include "scenes/contestant_parts.h"

#include <iterator>

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/player_nameplate.h"

namespace scenes {

namespace {
// The body is 1.5 high, so the tag's origin sits 0.6 above its top.
constexpr float kNameplateY = 2.1f;
constexpr float kNameSize = 0.3f;

// Bright bean colours and eyes for the opponents; the player's orange stays its own.
constexpr unsigned kOpponentColours[] = {0x3D8BFF, 0x43C46B, 0xB86BFF, 0xFF5C8A, 0xFFC93C, 0x2EC4B6,
                                         0x9B5DE5, 0xF25F5C, 0x7BD66B, 0xFF9F1C, 0x4CC9F0, 0xE056FD};
constexpr platform::CharacterVisual::EyeStyle kOpponentEyes[] = {
    platform::CharacterVisual::EyeStyle::Round, platform::CharacterVisual::EyeStyle::Happy,
    platform::CharacterVisual::EyeStyle::Sleepy, platform::CharacterVisual::EyeStyle::Determined};
constexpr int kPlayerOutfit = 1;  // the cap
}  // namespace

platform::CharacterVisual& ContestantBody(platform::GameObject& root, int layer, bool gravity) {
  root.SetLayer(layer);
  auto& body = root.AddComponent<platform::Rigidbody>();
  body.useGravity = gravity;
  body.freezeRotation = true;
  auto& box = root.AddComponent<platform::BoxCollider>();
  // Raised by half the height so that the box stands on the root's origin, from y 0 to 1.5, rather
  // than being centred on it.
  box.center = {0, kContestantHeight / 2, 0};
  box.size = {kContestantWidth, kContestantHeight, kContestantWidth};
  root.AddComponent<platform::Animator>();
  return root.AddComponent<platform::CharacterVisual>();
}

platform::WorldText& Nameplate(platform::GameObject& root, platform::Color colour) {
  platform::GameObject& plate = root.world().CreateObject("Nameplate", &root.transform());
  plate.transform().SetLocalPosition({0, kNameplateY, 0});
  auto& text = plate.AddComponent<platform::WorldText>();
  text.fontSize = kNameSize;
  text.color = colour;
  // Turning is left to the NameplateFaceCamera component added below.
  text.faceCamera = false;
  plate.AddComponent<quizdown::NameplateFaceCamera>();
  return text;
}

platform::CharacterVisual& PlayerBody(platform::GameObject& root, int layer, bool gravity) {
  root.SetTag("Player");
  auto& look = ContestantBody(root, layer, gravity);
  look.isPlayer = true;
  look.eyeStyle = platform::CharacterVisual::EyeStyle::Determined;
  return look;
}

void PlayerNameTag(platform::GameObject& root) {
  Nameplate(root, platform::Color::Rgb(0xFFE14D)).gameObject().AddComponent<quizdown::PlayerNameplate>();
}

void DressPlayer(platform::GameObject& player) {
  auto* look = player.GetComponent<platform::CharacterVisual>();
  // An object without a visual is left unchanged.
  if (!look) return;
  look->bodyColor = platform::Color::Rgb(kPlayerColour);
  look->outfit = kPlayerOutfit;
}

void DressOpponent(platform::GameObject& opponent, int i, int firstOutfit, int outfits) {
  auto* look = opponent.GetComponent<platform::CharacterVisual>();
  if (!look) return;
  // `i` must not be negative and `outfits` must not be zero. Opponent 13 with 3 outfits gets
  // colour 1, eyes 1 and hat firstOutfit + 1. As 12 colours are a multiple of 4 eye styles,
  // opponents of the same colour also share their eyes.
  const auto n = static_cast<size_t>(i);
  look->bodyColor = platform::Color::Rgb(kOpponentColours[n % std::size(kOpponentColours)]);
  look->eyeStyle = kOpponentEyes[n % std::size(kOpponentEyes)];
  look->outfit = firstOutfit + i % outfits;
}

}  // namespace scenes
