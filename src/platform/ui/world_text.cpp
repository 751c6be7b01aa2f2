/*
 * Decides from which side fixed text can be read and splits the text into runs for drawing.
 */
#include "platform/ui/world_text.h"

#include "platform/game_object.h"
#include "platform/transform.h"

namespace platform {

bool WorldText::ReadableFrom(Vec3 eye) const {
  if (faceCamera) return true;
  const Vec3 facing = transform().rotation() * Forward();
  // Unrotated text at z 0 gives 5 for an eye at z -5, so it is readable; edge-on gives 0 and is
  // not.
  return glm::dot(transform().position() - eye, facing) > 0;
}

std::vector<RichTextRun> WorldText::Runs() const {
  if (richText) return ParseRichText(text);
  if (text.empty()) return {};
  return {RichTextRun{text, std::nullopt, TextAnimation::None}};
}

}  // namespace platform
