/*
 * Builds the objects scenes are authored from, each helper creating an object or adding a
 * component and returning a reference, so the caller can nest further pieces under it or adjust
 * what the parameters leave out. Interface pieces go in two steps: Element or Fill makes the
 * rectangle, then Paint, Label and Rounded add components to that same object. BackedCaption,
 * Verdict and ConfettiCannon combine these steps into whole assemblies and wire their parts
 * together. The helpers keep no state of their own; what they make lives in the world passed in or
 * in the parent's.
 */
#include "scenes/scene_kit.h"

#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/world_text.h"
#include "presentation/caption_backing.h"
#include "presentation/caption_look.h"
#include "presentation/verdict_mark.h"

namespace scenes::kit {

platform::GameObject& Child(platform::GameObject& parent, const std::string& name, platform::Vec3 localPosition) {
  platform::GameObject& go = parent.world().CreateObject(name, &parent.transform());
  go.transform().SetLocalPosition(localPosition);
  return go;
}

// Centre and size are in the object's own space, so its scale applies as well: a size of 1 on a
// scaled Shape covers that shape, which is how the trap door stage makes its slabs solid.
platform::BoxCollider& Volume(platform::GameObject& go, platform::Vec3 center, platform::Vec3 size, bool trigger) {
  auto& box = go.AddComponent<platform::BoxCollider>();
  box.center = center;
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

using platform::Vec2;
using platform::Vec3;

// The transform values are local ones, so they are world values only when `parent` is null.
platform::MeshRenderer& Shape(platform::World& world, const std::string& name, platform::MeshKind kind, platform::Color color,
                              Vec3 position, Vec3 scale, platform::Transform* parent, Vec3 eulerDegrees) {
  platform::GameObject& go = world.CreateObject(name, parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  go.transform().SetLocalEulerAngles(eulerDegrees);
  auto& renderer = go.AddComponent<platform::MeshRenderer>();
  renderer.mesh = kind;
  renderer.material().color = color;
  return renderer;
}

platform::UiRect& Element(platform::World& world, const std::string& name, platform::Transform& parent, Vec2 anchor, Vec2 position,
                          Vec2 size, Vec2 pivot) {
  platform::GameObject& go = world.CreateObject(name, &parent);
  auto& rect = go.AddComponent<platform::UiRect>();
  // Both anchors on one point keep the element from stretching with its parent, so sizeDelta below
  // is its actual size.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  rect.pivot = pivot;
  return rect;
}

platform::UiRect& Fill(platform::World& world, const std::string& name, platform::Transform& parent, float margin) {
  platform::GameObject& go = world.CreateObject(name, &parent);
  auto& rect = go.AddComponent<platform::UiRect>();
  rect.SetStretch();
  // On a stretched element sizeDelta is added to the parent's size, so the margin counts once for
  // each side: a margin of 12 in a 440 by 120 parent leaves 416 by 96.
  rect.sizeDelta = Vec2(-2 * margin);
  return rect;
}

platform::Image& Paint(platform::UiRect& element, platform::Color color, const std::string& sprite) {
  auto& image = element.gameObject().AddComponent<platform::Image>();
  image.color = color;
  image.sprite = sprite;
  return image;
}

platform::Text& Label(platform::UiRect& element, const std::string& text, float fontSize, platform::Color color,
                      platform::TextAlignment alignment) {
  auto& label = element.gameObject().AddComponent<platform::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  return label;
}

platform::UiStyle& Rounded(platform::UiRect& element, float cornerRadius, float shadowBlur, float shade) {
  auto& style = element.gameObject().AddComponent<platform::UiStyle>();
  style.cornerRadius = cornerRadius;
  style.shadowBlur = shadowBlur;
  style.shade = shade;
  return style;
}

platform::UiStyle& Caption(platform::Text& text, float outline) {
  platform::UiStyle& style = quizdown::look::DressCaption(text);
  // Comes after the dressing so that a width asked for replaces the one the shared look chose; 0
  // or less keeps that one.
  if (outline > 0) style.outlineWidth = outline;
  return style;
}

platform::Text& BackedCaption(platform::World& world, const std::string& name, platform::Transform& parent, Vec2 anchor,
                              Vec2 position, Vec2 size, const std::string& text, float fontSize, platform::Color color,
                              float margin) {
  // The anchor is passed again as the pivot, so `position` runs between matching points: with
  // {0.5, 1} the backing's top centre is placed from the parent's top centre.
  platform::UiRect& backing = Element(world, name, parent, anchor, position, size, anchor);
  auto& image = quizdown::look::DressBacking(backing.gameObject().AddComponent<platform::Image>());
  // The label starts empty because its text goes in through SetRichText, where Label would assign
  // the string as it is.
  platform::Text& label = Label(Fill(world, "Caption", backing.transform(), margin), "", fontSize, color);
  label.SetRichText(text);
  Caption(label);
  auto& follow = backing.gameObject().AddComponent<quizdown::CaptionBacking>();
  follow.backing = &image;
  follow.caption = &label;
  return label;
}

quizdown::VerdictMark& Verdict(platform::World& world, const std::string& name, platform::Transform& parent, Vec2 anchor,
                               Vec2 position, Vec2 size) {
  platform::UiRect& backing = Element(world, name, parent, anchor, position, size, anchor);
  quizdown::look::DressBacking(backing.gameObject().AddComponent<platform::Image>());
  // Added before the mark and the word, whose first colour and wording are read from its fields.
  auto& verdict = backing.gameObject().AddComponent<quizdown::VerdictMark>();
  // Everything inside is sized from the height: 120 gives an inset of 18 and a mark 84 square,
  // starting 36 from the left edge. The word's width is what remains after the mark and three
  // insets, so the element must be wider than 1.15 times its height, 138 here, for any to be left.
  const float inset = size.y * 0.15f, side = size.y - 2 * inset;
  platform::UiRect& mark = Element(world, "Mark", backing.transform(), {0, 0.5f}, {inset * 2, 0}, {side, side}, {0, 0.5f});
  verdict.iMark = &Paint(mark, verdict.cRight, quizdown::VerdictMark::kTick);
  verdict.iMark->preserveAspect = true;
  platform::UiRect& word = Element(world, "Word", backing.transform(), {0.5f, 0.5f}, {side * 0.5f, 0},
                                   {size.x - side - inset * 3, side}, {0.5f, 0.5f});
  // The font follows the mark's size, 67.2 for a mark of 84.
  verdict.tWord = &Label(word, verdict.rightWord, side * 0.8f, verdict.cRight);
  verdict.tWord->mustRead = true;
  verdict.tWord->wordWrap = false;
  return verdict;
}

platform::WorldText& WorldLabel(platform::GameObject& go, const std::string& text, float size, platform::Color color) {
  auto& label = go.AddComponent<platform::WorldText>();
  label.SetPlainText(text);
  label.fontSize = size;
  label.color = color;
  // Leaves the label turned as its object is, which lettering laid flat on a door or tilted with a
  // sign depends on.
  label.faceCamera = false;
  return label;
}

platform::UiStyle& Legible(platform::Text& text) {
  platform::GameObject& go = text.gameObject();
  // A style already on the object is reused and only its font changes, so a rim or shadow set
  // earlier stays.
  platform::UiStyle* style = go.GetComponent<platform::UiStyle>();
  if (!style) style = &go.AddComponent<platform::UiStyle>();
  style->font = platform::UiStyle::Font::Legible;
  return *style;
}

platform::UiStyle& Legible(platform::WorldText& label) {
  platform::GameObject& go = label.gameObject();
  platform::UiStyle* style = go.GetComponent<platform::UiStyle>();
  if (!style) {
    style = &go.AddComponent<platform::UiStyle>();
    // The rim is worked out once from the current font size, so set the size before calling this;
    // a later change of size does not carry over to the rim.
    style->outlineWidth = label.fontSize * platform::WorldText::kPlainRimShare;
  }
  style->font = platform::UiStyle::Font::Legible;
  return *style;
}

platform::ParticleEffect& ConfettiCannon(platform::GameObject& parent, Vec3 at, float tiltDegrees, platform::Color barrel,
                                         float seconds) {
  platform::GameObject& cannon = Child(parent, "Confetti Cannon", at);
  // The tilt is on the cannon itself, so the barrel and the burst lean together.
  cannon.transform().SetLocalEulerAngles({0, 0, tiltDegrees});
  Shape(parent.world(), "Barrel", platform::MeshKind::Cylinder, barrel, Vec3(0), {0.5f, 1, 0.5f}, &cannon.transform());
  // Placed 0.6 along the tilted axis, and under the cannon instead of the barrel so that the
  // barrel's uneven scale does not reach the effect.
  auto& confetti = Child(cannon, "Confetti", {0, 0.6f, 0}).AddComponent<platform::ParticleEffect>();
  confetti.kind = "confetti";
  confetti.duration = seconds;
  return confetti;
}

}  // namespace scenes::kit
