/*
 * Builds menu elements by creating child objects and adding components to them. Place, Fill and
 * Row create an object with a UiRect and differ in how it is anchored; Panel and Caption add the
 * looks to an object that exists already. CaptionButton combines them: a placed panel carries the
 * button, and a filled child carries its text. The returned references let the caller adjust the
 * result further.
 */
#include "menu/menu_widgets.h"

#include "menu/button_haptic.h"
#include "platform/game_object.h"
#include "platform/graphics/ui_style.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"
#include "presentation/button_press_scale.h"
#include "presentation/caption_look.h"

namespace quizdown::widgets {

platform::GameObject& Place(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                            platform::Vec2 position, platform::Vec2 size) {
  platform::GameObject& go = parent.world().CreateObject(name, &parent.transform());
  auto& rect = go.AddComponent<platform::UiRect>();
  // With both anchors on one point the rect does not stretch with its parent, so sizeDelta is its
  // plain size.
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return go;
}

void Wide(platform::GameObject& go, platform::Vec2 anchor, platform::Vec2 position) {
  // The object must already have a UiRect, as those from Place do.
  go.GetComponent<platform::UiRect>()->SetLandscapePlace(anchor, position);
}

platform::GameObject& Fill(platform::GameObject& parent, const std::string& name, float inset) {
  platform::GameObject& go = parent.world().CreateObject(name, &parent.transform());
  auto& rect = go.AddComponent<platform::UiRect>();
  rect.SetStretch();
  // On a stretched rect sizeDelta is added to the parent's size: an inset of 12 gives -24 on each
  // axis, 12 for each edge.
  rect.sizeDelta = platform::Vec2(-2 * inset);
  return go;
}

platform::GameObject& Row(platform::GameObject& parent, const std::string& name, float top, float height,
                          float sideInset) {
  platform::GameObject& go = parent.world().CreateObject(name, &parent.transform());
  auto& rect = go.AddComponent<platform::UiRect>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  // Canvas y points up, so a distance below the top edge is negative.
  rect.anchoredPosition = {0, -top};
  // The width is relative to the parent and the height is absolute, because the anchors differ in
  // x and are equal in y.
  rect.sizeDelta = {-2 * sideInset, height};
  return go;
}

platform::Image& Panel(platform::GameObject& go, platform::Color color, float corner, bool shadow) {
  auto& image = go.AddComponent<platform::Image>();
  image.color = color;
  auto& style = go.AddComponent<platform::UiStyle>();
  style.cornerRadius = corner;
  if (shadow) style.shadowBlur = 24;
  style.shade = 0.08f;
  return image;
}

platform::Text& Caption(platform::GameObject& go, const std::string& text, float size, platform::Color color,
                        platform::TextAlignment alignment, CaptionStyle style) {
  auto& label = go.AddComponent<platform::Text>();
  // A requested size of 20 becomes 36.
  label.fontSize = size < kMinText ? kMinText : size;
  label.color = color;
  label.alignment = alignment;
  label.SetRichText(text);
  // OverScene leaves the look to DressCaption; the other two styles add a UiStyle here.
  if (style == CaptionStyle::OverScene) {
    look::DressCaption(label);
  } else {
    go.AddComponent<platform::UiStyle>().font =
        style == CaptionStyle::Body ? platform::UiStyle::Font::Body : platform::UiStyle::Font::Display;
  }
  return label;
}

platform::Button& CaptionButton(platform::GameObject& parent, const std::string& name, platform::Vec2 anchor,
                                platform::Vec2 position, platform::Vec2 size, const std::string& caption,
                                platform::Color color, float captionSize,
                                std::optional<platform::HapticKind> haptic) {
  // Each axis is raised on its own, so 100 by 200 becomes 140 by 200.
  const platform::Vec2 touchable(size.x < kMinTouch ? kMinTouch : size.x, size.y < kMinTouch ? kMinTouch : size.y);
  platform::GameObject& go = Place(parent, name, anchor, position, touchable);
  Panel(go, color, kButtonCorner);
  // Must follow Panel, which adds the UiStyle fetched here and sets a flatter shade of 0.08.
  go.GetComponent<platform::UiStyle>()->shade = 0.22f;  // raised, toy-like
  auto& button = go.AddComponent<platform::Button>();
  go.AddComponent<ButtonPressScale>();
  if (haptic) go.AddComponent<ButtonHaptic>().hapticType = *haptic;
  // The text sits on a child, 12 units in from the button's edges, and gets a rect of its own.
  Caption(Fill(go, "Caption", 12), caption, captionSize);
  return button;
}

}  // namespace quizdown::widgets
