#pragma once
#include <string>

#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/graphics/ui_style.h"
#include "platform/math.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"

namespace quizdown {
class VerdictMark;
}  // namespace quizdown

namespace platform {
class ParticleEffect;
class WorldText;
}  // namespace platform

namespace scenes::kit {

// Small helpers for authoring scenes in code: one call per object of the usual kinds.

// A shape with a plain-coloured material, placed in world (or parent) space.
platform::MeshRenderer& Shape(platform::World& world, const std::string& name, platform::MeshKind kind, platform::Color color,
                              platform::Vec3 position, platform::Vec3 scale, platform::Transform* parent = nullptr,
                              platform::Vec3 eulerDegrees = platform::Vec3(0));

// An empty object under `parent`, at a local position.
platform::GameObject& Child(platform::GameObject& parent, const std::string& name, platform::Vec3 localPosition = platform::Vec3(0));
// A box collider on `go`, in its local space; a trigger volume when asked.
platform::BoxCollider& Volume(platform::GameObject& go, platform::Vec3 center, platform::Vec3 size, bool trigger = false);

// An interface element under `parent` (a canvas or another element): anchors in the parent, the pivot's
// offset from its anchored place and the size in canvas units.
platform::UiRect& Element(platform::World& world, const std::string& name, platform::Transform& parent, platform::Vec2 anchor,
                          platform::Vec2 position, platform::Vec2 size, platform::Vec2 pivot = platform::Vec2(0.5f));
// An element filling its parent, inset by `margin` on every side.
platform::UiRect& Fill(platform::World& world, const std::string& name, platform::Transform& parent, float margin = 0);

platform::Image& Paint(platform::UiRect& element, platform::Color color, const std::string& sprite = "");
platform::Text& Label(platform::UiRect& element, const std::string& text, float fontSize, platform::Color color,
                      platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter);
// Rounded corners and a soft shadow.
platform::UiStyle& Rounded(platform::UiRect& element, float cornerRadius, float shadowBlur = 0, float shade = 0);
// White letters with a dark rim, in the display face: captions over the 3D view, in the game's one caption
// look. `outline` 0 sizes the rim for the font.
platform::UiStyle& Caption(platform::Text& text, float outline = 0);
// A caption on its soft dark backing, for captions that stand over open sky or a pale track: the backing
// is the element placed (pivot at its anchor), the caption fills it inset by `margin`.
platform::Text& BackedCaption(platform::World& world, const std::string& name, platform::Transform& parent, platform::Vec2 anchor,
                              platform::Vec2 position, platform::Vec2 size, const std::string& text, float fontSize,
                              platform::Color color = platform::Color{}, float margin = 12);

// A judged answer's tick or cross and word on a soft dark backing, hidden until shown (the element placed
// with its pivot at its anchor; the mark fills its height at the left, the word the rest).
quizdown::VerdictMark& Verdict(platform::World& world, const std::string& name, platform::Transform& parent,
                               platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);

// Plain words in the 3D scene on `go`, facing the way `go` faces (read from behind the contestants).
platform::WorldText& WorldLabel(platform::GameObject& go, const std::string& text, float size, platform::Color color);

// Questions and answers are set in the face whose letters never read as each other (G and C, O, 0 and Q,
// I, 1 and l), whatever else their style says. A world label keeps the rim it had without a style.
platform::UiStyle& Legible(platform::Text& text);
platform::UiStyle& Legible(platform::WorldText& label);

// A confetti cannon under `parent` at `at`, tilted `tiltDegrees` about z: a barrel and its burst of
// `seconds`, which is returned to be fired.
platform::ParticleEffect& ConfettiCannon(platform::GameObject& parent, platform::Vec3 at, float tiltDegrees,
                                         platform::Color barrel, float seconds);

}  // namespace scenes::kit
