#include "presentation/names_off_text.h"

#include <algorithm>
#include <string>

#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "presentation/nameplate_face_camera.h"

namespace quizdown {

using platform::Vec2;
using platform::Vec3;

bool WorldTextScreenRect(const platform::WorldText& text, Vec2* min, Vec2* max) {
  platform::Camera* camera = platform::Camera::Main(text.world());
  if (!camera) return false;
  const Vec3 at = text.transform().position();
  if (glm::dot(at - camera->transform().position(), camera->transform().forward()) <= 0) return false;
  // Plain text is measured where it lies; only rich text is stripped into a copy.
  const std::string stripped = text.richText ? text.PlainText() : std::string();
  const std::string& plain = text.richText ? stripped : text.text;
  size_t lines = 1, longest = 0, run = 0;
  for (const char c : plain) {
    if (c == '\n') {
      ++lines;
      run = 0;
      continue;
    }
    // UTF-8 continuation bytes are part of the letter before them.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++run);
  }
  const Vec2 centre = camera->WorldToScreenPoint(at);
  const float lineHeight = camera->WorldToScreenPoint(at + camera->transform().up() * text.fontSize).y - centre.y;
  // The display face's letters are a little over half as wide as a line is high.
  const Vec2 half(lineHeight * 0.3f * static_cast<float>(longest), lineHeight * 0.5f * static_cast<float>(lines));
  // Text aligned by its top hangs below its place, by its bottom stands on it.
  const int row = static_cast<int>(text.alignment) / 3;
  const Vec2 middle = centre + Vec2(0, row == 0 ? -half.y : row == 2 ? half.y : 0.0f);
  *min = middle - half;
  *max = middle + half;
  return true;
}

void NamesOffText::LateUpdate() {
  if (!gathered_) {
    for (NameplateFaceCamera* plate : world().FindObjectsOfType<NameplateFaceCamera>())
      if (auto* text = plate->gameObject().GetComponent<platform::WorldText>()) names_.emplace_back(text);
    gathered_ = true;
  }
  clear_.clear();
  for (const auto& text : keepClear) {
    Vec2 a, b;
    // Plain text is seen to be empty without a copy; only rich text is stripped to tell.
    const bool empty = text && (text->richText ? text->PlainText().empty() : text->text.empty());
    if (text && text->gameObject().activeInHierarchy() && !empty && WorldTextScreenRect(*text, &a, &b))
      clear_.emplace_back(a, b);
  }
  const auto& clear = clear_;
  for (const auto& name : names_) {
    if (!name) continue;
    Vec2 a, b;
    bool over = false;
    if (!clear.empty() && WorldTextScreenRect(*name, &a, &b))
      for (const auto& [low, high] : clear) over = over || (a.x < high.x && b.x > low.x && a.y < high.y && b.y > low.y);
    name->SetEnabled(!over);
  }
}

}  // namespace quizdown
