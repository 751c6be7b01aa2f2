/*
 * Gives caption text and its backing image their shared look by filling in the UiStyle on each
 * one's object, adding it only if absent, so dressing twice reuses it.
 */
#include "presentation/caption_look.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/graphics/ui_style.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quizdown::look {

// Size 60 gives 5.4; sizes below about 44.4 stay at 4, above about 111.1 at 10.
float RimWidthFor(float fontSize) { return std::clamp(fontSize * 0.09f, 4.0f, 10.0f); }

platform::UiStyle& DressCaption(platform::Text& text) {
  platform::GameObject& go = text.gameObject();
  platform::UiStyle* style = go.GetComponent<platform::UiStyle>();
  if (!style) style = &go.AddComponent<platform::UiStyle>();
  style->font = platform::UiStyle::Font::Display;
  // Worked out from the font size now; a later size change needs another call.
  style->outlineWidth = RimWidthFor(text.fontSize);
  style->outlineColor = kRimColor;
  return *style;
}

platform::Image& DressBacking(platform::Image& image) {
  image.color = kBackingColor;
  image.raycastTarget = false;  // a backing never takes a press meant for the scene
  platform::GameObject& go = image.gameObject();
  platform::UiStyle* style = go.GetComponent<platform::UiStyle>();
  if (!style) style = &go.AddComponent<platform::UiStyle>();
  style->cornerRadius = kBackingCorner;
  style->shadowBlur = 18;
  return image;
}

}  // namespace quizdown::look
