#include "platform/ui/world_text.h"

namespace platform {

std::vector<RichTextRun> WorldText::Runs() const {
  if (richText) return ParseRichText(text);
  if (text.empty()) return {};
  return {RichTextRun{text, std::nullopt, TextAnimation::None}};
}

}  // namespace platform
