#pragma once
#include <string>

#include "platform/component.h"
#include "platform/graphics/material.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace platform {

// A contestant as the renderer draws it: a round character standing on its object's origin (plus
// offset), facing the object's +z. It moves by the Animator on the same object (or the nearest one
// above it): its state, its speed and the "tiptoe" flag; the object's scale sizes it.
class CharacterVisual : public Component {
 public:
  enum class EyeStyle { Round, Happy, Sleepy, Determined };

  Color bodyColor = Color::Rgb(0xFF8A3D);
  // When set, its colour replaces bodyColor (menus hand out outfits as materials).
  MaterialRef material;
  std::string flagSprite;  // content name of the flag worn on the back; empty wears none
  EyeStyle eyeStyle = EyeStyle::Round;
  bool isPlayer = false;  // marked with a ring on the ground and an arrow overhead
  // A round puts the player's arrow away for a moment while it would cover what must be read there.
  bool arrowShown = true;
  // The arrow overhead: its middle this many heights above the feet (it bobs by kArrowBob more), and as
  // wide and high as this many heights.
  static constexpr float kArrowHeight = 1.72f;
  static constexpr float kArrowBob = 0.07f;
  static constexpr float kArrowSize = 0.46f;
  int outfit = 0;         // 0: none; 1: cap; 2: beanie; 3: headphones; 4: top hat; higher wraps round
  float height = 1.5f;    // world units at scale 1
  Vec3 offset{0};         // local position of the feet
  // An object worn on the head (a crown): placed for the body standing at rest, it is drawn moving with
  // the body's hops, squashes, leans and turns, so it stays on the head however the character moves.
  Ref<Transform> headwear;

  Color EffectiveBodyColor() const { return material ? material->color : bodyColor; }
  void SetMaterial(MaterialRef m) { material = std::move(m); }
};

}  // namespace platform
