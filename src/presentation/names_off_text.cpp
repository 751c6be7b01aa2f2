#include "presentation/names_off_text.h"

#include <algorithm>
#include <string>

#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/player_nameplate.h"

namespace quizdown {

using platform::Vec2;
using platform::Vec3;

bool WorldTextScreenRect(const platform::WorldText& text, Vec2* min, Vec2* max, float room) {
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
  const Vec2 letters(0.3f * static_cast<float>(longest), 0.5f * static_cast<float>(lines));
  // The player's text size grows it, within the room it is given if any.
  Vec2 half = letters * (lineHeight * text.world().ui().textScale);
  if (text.growWithin.x > 0 && text.growWithin.y > 0 && text.fontSize > 0)
    half = glm::max(letters * lineHeight, glm::min(half, text.growWithin * (lineHeight / text.fontSize / 2)));
  half += Vec2(room * lineHeight * text.world().ui().textScale);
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
    // With room for the letters' outline and a breath of air round them.
    if (text && text->gameObject().activeInHierarchy() && !empty && WorldTextScreenRect(*text, &a, &b, kRoomToRead))
      clear_.emplace_back(a, b);
  }
  AddRoundDisplayBands(world(), hudTop, hudBottom, clear_);
  ShowUncrowdedNames(names_, clear_, order_, kept_);
}

void AddRoundDisplayBands(platform::World& world, float top, float bottom, ScreenRects& out) {
  constexpr float kBeyond = 1e9f;  // pixels: further than any screen
  const Vec2 screen = world.screenSize();
  const float scale = platform::CanvasScale(world);
  const platform::SafeAreaInset& safe = world.ui().safeAreaInset;
  if (top > 0) out.emplace_back(Vec2(-kBeyond, screen.y - (top + safe.top) * scale), Vec2(kBeyond));
  if (bottom > 0) out.emplace_back(Vec2(-kBeyond), Vec2(kBeyond, (bottom + safe.bottom) * scale));
}

void ShowUncrowdedNames(const std::vector<platform::Ref<platform::WorldText>>& names, const ScreenRects& clear,
                        std::vector<std::pair<float, platform::WorldText*>>& order, ScreenRects& kept) {
  order.clear();
  kept.clear();
  for (const auto& name : names) {
    if (!name) continue;
    platform::Camera* camera = platform::Camera::Main(name->world());
    const float depth = camera ? glm::length(name->transform().position() - camera->transform().position()) : 0.0f;
    // The player's name goes first whatever its distance.
    order.emplace_back(name->gameObject().GetComponent<PlayerNameplate>() ? -1.0f : depth, name.Get());
  }
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto meets = [](Vec2 a, Vec2 b, const std::pair<Vec2, Vec2>& r) { return a.x < r.second.x && b.x > r.first.x && a.y < r.second.y && b.y > r.first.y; };
  for (const auto& [depth, name] : order) {
    Vec2 a, b;
    if (!name->gameObject().activeInHierarchy() || !WorldTextScreenRect(*name, &a, &b)) continue;
    bool crowded = false;
    for (const auto& r : clear) crowded = crowded || meets(a, b, r);
    // The player's own name gives way to nothing else.
    for (const auto& r : kept) crowded = crowded || meets(a, b, r);
    name->SetEnabled(!crowded);
    if (!crowded) kept.emplace_back(a, b);
  }
}

}  // namespace quizdown
