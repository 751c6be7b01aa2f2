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

namespace {

constexpr float kRimReach = 0.14f;    // of a line's height
constexpr float kPanelMargin = 40.0f;  // canvas units

// A world text as the main camera shows it now, in pixels.
struct OnScreen {
  Vec2 point;        // where its object's position (with its shown shift) shows
  Vec2 min, max;     // the rect its lines cover
  float lineHeight;  // of a line
};

// `room` lines more at each side.
bool Measure(const platform::WorldText& text, OnScreen& out, float room = 0) {
  platform::Camera* camera = platform::Camera::Main(text.world());
  if (!camera) return false;
  const Vec3 at = text.transform().position() + text.shownShift;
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
  // Drawn at every scale above it, grown by the player's text size (at most: a text given room may grow
  // less) and at its shown scale.
  const Vec3 scale = text.transform().lossyScale() * (text.world().ui().textScale * text.shownScale);
  const Vec2 centre = camera->WorldToScreenPoint(at);
  // Upright as it is drawn: turned to the camera, or standing in its own plane.
  const Vec3 up = text.faceCamera ? camera->transform().up() : text.transform().up();
  const float lineHeight = glm::length(camera->WorldToScreenPoint(at + up * (text.fontSize * std::abs(scale.y))) - centre);
  const float letterWidth = lineHeight * (scale.y != 0 ? std::abs(scale.x / scale.y) : 1.0f);
  // The display face's letters are a little over half as wide as a line is high.
  // The letters' rim and the tails of g and y reach a little past the lines.
  Vec2 half(letterWidth * 0.3f * static_cast<float>(longest), lineHeight * (0.5f * static_cast<float>(lines) + kRimReach));
  // A text given room grows with the player's text size only as far as the room, never below its own size.
  const float grown = text.world().ui().textScale;
  if (text.growWithin.x > 0 && text.growWithin.y > 0 && text.fontSize > 0 && grown > 0)
    half = glm::max(half / grown, glm::min(half, text.growWithin * (lineHeight / grown / text.fontSize / 2)));
  half += Vec2(room * lineHeight);
  // Text aligned by its top hangs below its place, by its bottom stands on it.
  const int row = static_cast<int>(text.alignment) / 3;
  const Vec2 middle = centre + Vec2(0, row == 0 ? -half.y : row == 2 ? half.y : 0.0f);
  out.point = centre;
  out.min = middle - half;
  out.max = middle + half;
  out.lineHeight = lineHeight;
  return true;
}

// Shows a name no larger than its largest size and inside the safe area's sides, slid there while the
// point above its owner is on screen; false when it cannot be shown whole.
bool FitOnScreen(platform::WorldText& name, float largestHeight, const platform::Rect& safe, OnScreen& on) {
  if (on.lineHeight > largestHeight) {
    const float shrink = largestHeight / on.lineHeight;
    name.shownScale = shrink;
    on.min = on.point + (on.min - on.point) * shrink;
    on.max = on.point + (on.max - on.point) * shrink;
    on.lineHeight = largestHeight;
  }
  if (on.point.x < safe.min.x || on.point.x > safe.max.x) return false;
  if (on.min.y < safe.min.y || on.max.y > safe.max.y) return false;
  const float slide = on.min.x < safe.min.x ? safe.min.x - on.min.x : on.max.x > safe.max.x ? safe.max.x - on.max.x : 0.0f;
  if (slide == 0) return true;
  if (on.max.x - on.min.x > safe.width()) return false;
  platform::Camera* camera = platform::Camera::Main(name.world());
  const Vec3 at = name.transform().position();
  const Vec3 right = camera->transform().right();
  const float pixelsPerUnit = camera->WorldToScreenPoint(at + right).x - on.point.x;
  if (pixelsPerUnit <= 0) return false;
  name.shownShift = right * (slide / pixelsPerUnit);
  on.min.x += slide;
  on.max.x += slide;
  return true;
}

}  // namespace

bool WorldTextScreenRect(const platform::WorldText& text, Vec2* min, Vec2* max, float room) {
  OnScreen on;
  if (!Measure(text, on, room)) return false;
  *min = on.min;
  *max = on.max;
  return true;
}

void NamesOffText::CameraPlaced() {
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
  AddShownPanels(keepClearOfPanels, clear_);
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

void AddShownPanels(const std::vector<platform::Ref<platform::UiRect>>& panels, ScreenRects& out) {
  for (const auto& panel : panels) {
    if (!panel || !panel->gameObject().activeInHierarchy()) continue;
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2 corner : panel->CanvasCorners()) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    // A little beyond its edge: a panel's soft shadow reaches past it.
    const Vec2 margin(kPanelMargin);
    out.emplace_back(platform::CanvasToScreen(panel->world(), low - margin), platform::CanvasToScreen(panel->world(), high + margin));
  }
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
    name->shownScale = 1;
    name->shownShift = Vec3(0);
    OnScreen on;
    if (!name->gameObject().activeInHierarchy() || !Measure(*name, on)) continue;
    platform::World& world = name->world();
    const float pixels = platform::CanvasScale(world);
    const platform::Rect safe = world.ui().SafeRect();
    const PlayerNameplate* player = name->gameObject().GetComponent<PlayerNameplate>();
    const float largest = kLargestNameHeight * pixels * (player ? player->sizeFactor : 1.0f);
    bool crowded = !FitOnScreen(*name, largest, {safe.min * pixels, safe.max * pixels}, on);
    for (const auto& r : clear) crowded = crowded || meets(on.min, on.max, r);
    // The player's own name gives way to nothing else.
    for (const auto& r : kept) crowded = crowded || meets(on.min, on.max, r);
    name->SetEnabled(!crowded);
    if (!crowded) kept.emplace_back(on.min, on.max);
  }
}

}  // namespace quizdown
