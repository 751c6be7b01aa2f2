#pragma once
#include "platform/graphics/character_visual.h"
#include "platform/math.h"
#include "render/character_pose.h"
#include "render/scene_buckets.h"
#include "render/sprite_source.h"

namespace render {

// Builds a contestant from shapes: a bean body with big eyes, little arms and feet, its flag on its back
// and its outfit on its head, posed by a CharacterPose. The player also gets a ring on the ground and an
// arrow overhead.
struct CharacterLook {
  platform::Color body;
  SpriteInfo flag;  // not found: no flag
  platform::CharacterVisual::EyeStyle eyes = platform::CharacterVisual::EyeStyle::Round;
  int outfit = 0;
  bool isPlayer = false;
  bool arrow = false;  // the player's arrow overhead
  float height = 1.5f;
};

// `root` places the character's feet (the object's pose and scale with the visual's offset);
// `ground` is the height of the surface under it, if any.
void BuildCharacter(const CharacterLook& look, const CharacterPose& pose, const platform::Mat4& root, float clock,
                    const ViewAxes& view, const float* ground, SpriteSource& sprites, SceneBuckets& out);

// Where the top of the head is in a pose: the frame hats are drawn in. What is worn on the head (a crown)
// moves from the standing pose's head to this one.
platform::Mat4 HeadFrame(const CharacterLook& look, const CharacterPose& pose, const platform::Mat4& root);
// The head of the body standing upright, unsquashed, facing the object's way.
platform::Mat4 RestingHeadFrame(const CharacterLook& look, const platform::Mat4& root);

}  // namespace render
