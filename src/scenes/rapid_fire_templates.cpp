/*
 * Defines how the two contestants of the final are assembled and gives the registry one builder
 * for each under its template name. Both builders call Contestant first, which adds the shared
 * components, effects and crown and stores their addresses in the controller, then NameAndFlag,
 * which needs that finished controller. The controllers work through these pointers instead of
 * searching the children, so a part that is removed or rebuilt has to be wired again.
 */
#include "scenes/rapid_fire_templates.h"

#include <string>

#include "levels/rapidfire/rapid_fire_ai_controller.h"
#include "levels/rapidfire/rapid_fire_player_controller.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/world_text.h"
#include "presentation/player_crown.h"
#include "presentation/player_nameplate.h"
#include "scenes/scene_kit.h"

namespace scenes::rapidfire {

namespace {

using platform::Color;
using platform::GameObject;
using kit::Child;
using platform::MeshKind;
using platform::Vec3;

const Color kGold = Color::Rgb(0xFFC83D);
const Color kJewel = Color::Rgb(0xE0457B);
constexpr float kCrownY = 1.42f;     // on the head of a bean 1.5 tall standing at rest
constexpr float kCrownPopDur = 0.5f;  // seconds of the pop-in
constexpr float kNameSize = 0.32f;
constexpr float kFlagY = 0.42f;       // above the name
const Vec3 kFlagSize{0.62f, 0.42f, 0.03f};
constexpr float kEffectY = 1.7f;

// Looping means that, once played, the effect runs on until something stops it. The caller keeps
// the returned reference so that the controller can do both.
platform::ParticleEffect& Effect(GameObject& root, const std::string& name, const std::string& kind) {
  auto& effect = Child(root, name, {0, kEffectY, 0}).AddComponent<platform::ParticleEffect>();
  effect.kind = kind;
  effect.loop = true;
  return effect;
}

// A gold band with three points, at size 0 until the win.
quizdown::PlayerCrown& Crown(GameObject& root) {
  platform::World& w = root.world();
  GameObject& crown = Child(root, "Crown", {0, kCrownY, 0});
  // The centre at 0.12 is half of the 0.24 height, so the band's foot rests on the crown's origin,
  // which is the height kCrownY sets.
  kit::Shape(w, "Band", MeshKind::Cylinder, kGold, {0, 0.12f, 0}, {0.62f, 0.24f, 0.62f}, &crown.transform());
  for (int i = 0; i < 3; ++i) {
    // Gives x = -0.22, 0 and 0.22; each jewel shares the x of its point, so the pairs stay in
    // line.
    const float x = -0.22f + 0.22f * static_cast<float>(i);
    kit::Shape(w, "Point", MeshKind::Sphere, kGold, {x, 0.34f, 0.2f}, Vec3(0.16f), &crown.transform());
    kit::Shape(w, "Jewel", MeshKind::Sphere, kJewel, {x, 0.13f, 0.3f}, Vec3(0.09f), &crown.transform());
  }
  // Only the parent is shrunk. The parts keep their own sizes and appear together when this one
  // scale goes to appearScale.
  crown.transform().SetLocalScale(Vec3(0));
  auto& component = crown.AddComponent<quizdown::PlayerCrown>();
  component.appearScale = Vec3(1);
  component.appearDur = kCrownPopDur;
  return component;
}

// The name (a 3D text) with the flag above it, under an anchor the display is raised from on a win.
platform::WorldText& NameAndFlag(GameObject& root, quizdown::RapidFireContestant& contestant, Color nameColor, float nameY) {
  // The anchor holds the resting height and the display starts at local zero, so a raise is the
  // same local offset for the player and the AI despite their different heights.
  GameObject& anchor = Child(root, "Name Anchor", {0, nameY, 0});
  GameObject& display = Child(anchor, "Name And Flag");
  auto& name = Child(display, "Name").AddComponent<platform::WorldText>();
  name.fontSize = kNameSize;
  name.color = nameColor;
  auto& flag = kit::Shape(root.world(), "Flag", MeshKind::Box, Color::Rgb(0xFFFFFF), {0, kFlagY, 0}, kFlagSize,
                          &display.transform());
  // Unlit keeps the flag's colours independent of the scene's light.
  flag.material().shader = "unlit";
  contestant.flag = &flag;
  contestant.nameAndFlag = &display.transform();
  return name;
}

// Controller has to derive from RapidFireContestant, since the builders pass the result on to
// NameAndFlag.
template <typename Controller>
Controller& Contestant(GameObject& root, bool isPlayer) {
  root.SetTag(isPlayer ? "Player" : "AI");
  auto& animator = root.AddComponent<platform::Animator>();
  auto& look = root.AddComponent<platform::CharacterVisual>();
  look.isPlayer = isPlayer;
  auto& contestant = root.AddComponent<Controller>();
  contestant.animator = &animator;
  contestant.smr = &look;
  contestant.psHappy = &Effect(root, "Happy", "happy");
  contestant.psAngry = &Effect(root, "Angry", "angry");
  contestant.crown = &Crown(root);
  look.headwear = &contestant.crown->transform();  // stays on the head through the winner's hops
  return contestant;
}

void BuildPlayer(GameObject& root) {
  auto& player = Contestant<quizdown::RapidFirePlayerController>(root, true);
  player.smr->eyeStyle = platform::CharacterVisual::EyeStyle::Determined;
  // The nameplate component goes on the same object as the text; the AI controller gets a pointer
  // to its text instead.
  NameAndFlag(root, player, Color::Rgb(0xFFE14D), kPlayerNameY).gameObject().AddComponent<quizdown::PlayerNameplate>();
}

void BuildAi(GameObject& root) {
  auto& ai = Contestant<quizdown::RapidFireAiController>(root, false);
  ai.tPlayerName = &NameAndFlag(root, ai, Color::Rgb(0xFFFFFF), kNameY);
}

}  // namespace

// Only the builder functions are stored; no contestant is created here.
void RegisterRapidFireTemplates(platform::World& world) {
  world.registry().AddTemplate(kPlayerContestant, BuildPlayer);
  world.registry().AddTemplate(kAiContestant, BuildAi);
}

}  // namespace scenes::rapidfire
