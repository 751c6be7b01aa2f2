/*
 * Keeps the string and its richText flag in step, and reads the string according to that flag.
 */
#include "platform/ui/text.h"

namespace platform {

HorizontalAlignment HorizontalOf(TextAlignment alignment) {
  // Works because TextAlignment lists three columns per row in matching order: BottomCenter is 7,
  // so 7 % 3 = 1 is Center and 7 / 3 = 2 is Bottom.
  return static_cast<HorizontalAlignment>(static_cast<int>(alignment) % 3);
}

VerticalAlignment VerticalOf(TextAlignment alignment) {
  return static_cast<VerticalAlignment>(static_cast<int>(alignment) / 3);
}

void Text::SetPlainText(std::string_view s) {
  text.assign(s);
  richText = false;
}

void Text::SetRichText(std::string_view s) {
  text.assign(s);
  richText = true;
}

std::vector<RichTextRun> Text::Runs() const {
  if (richText) return ParseRichText(text);
  if (text.empty()) return {};
  return {RichTextRun{text, std::nullopt, TextAnimation::None}};
}

std::string Text::PlainText() const { return richText ? StripRichText(text) : text; }

}  // namespace platform
