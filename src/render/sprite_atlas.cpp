#include "render/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/image_decode.h"
#include "platform/math.h"
#include "platform/services/log.h"
#include "render/glyph_atlas.h"
#include "render/icon_shapes.h"

namespace render {

using platform::Vec2;

namespace {

using namespace icons;

float Arrow(Vec2 p) {
  // A fat arrow pointing down: a stem and a head.
  const float stem = std::max(std::abs(p.x) - 0.28f, std::abs(p.y - 0.35f) - 0.55f);
  const Vec2 q(std::abs(p.x), p.y + 0.85f);
  // Head: triangle with its tip at (0, -0.85) and its base at y = 0.05, 0.85 wide each way.
  const float slope = std::atan2(0.9f, 0.85f);
  const float side = q.x * std::sin(slope) - q.y * std::cos(slope);
  const float head = std::max(side, p.y - 0.05f);
  return std::min(stem, head);
}

// A coin: a disc with a raised rim (a groove inside the edge) and a star struck in the middle.
float Coin(Vec2 p) {
  const float disc = glm::length(p) - 0.95f;
  const float groove = std::abs(glm::length(p) - 0.72f) - 0.06f;
  return Cut(Cut(disc, groove), Star(p * 2.1f) / 2.1f);
}

// A chest: a rounded body, a domed lid over a gap, and a keyhole plate.
float Chest(Vec2 p) {
  const float body = RoundBox(p - Vec2(0, -0.32f), {0.9f, 0.5f}, 0.14f);
  const float lid = std::max(RoundBox(p - Vec2(0, 0.36f), {0.9f, 0.42f}, 0.4f), -(p.y - 0.28f));
  const float shell = std::min(body, lid);
  const float seam = std::abs(p.y - 0.2f) - 0.05f;
  const float lock = RoundBox(p - Vec2(0, 0.12f), {0.16f, 0.2f}, 0.06f);
  return std::min(Cut(shell, std::min(seam, lock + 0.07f)), lock);
}

// A gear: a ring with eight rounded teeth and a hole.
float Gear(Vec2 p) {
  const float a = std::atan2(p.y, p.x);
  const float r = glm::length(p);
  constexpr float kTeeth = 8;
  const float sector = std::numbers::pi_v<float> * 2 / kTeeth;
  const float local = a - sector * std::round(a / sector);
  const Vec2 q = Vec2(std::cos(local), std::sin(local)) * r;
  const float tooth = RoundBox(q - Vec2(0.78f, 0), {0.18f, 0.16f}, 0.06f);
  const float wheel = std::min(r - 0.7f, tooth);
  return Cut(wheel, r - 0.3f);
}

// A trophy: a cup with two handles on a stem and a base.
float Trophy(Vec2 p) {
  const float cup = std::max(glm::length(p - Vec2(0, 0.42f)) - 0.6f, p.y - 0.85f);
  const float handles = std::abs(glm::length(Vec2(std::abs(p.x) - 0.55f, p.y - 0.45f)) - 0.24f) - 0.08f;
  const float stem = RoundBox(p - Vec2(0, -0.35f), {0.1f, 0.25f}, 0.04f);
  const float base = RoundBox(p - Vec2(0, -0.72f), {0.45f, 0.13f}, 0.06f);
  return std::min({cup, std::max(handles, -(p.y - 0.2f) - 0.3f), stem, base});
}

// A phone with buzz marks either side; with `off`, a slash through it.
// A switch's icon when off: struck through, with a gap either side of the stroke.
float Struck(Vec2 p, float shape, bool off) {
  if (!off) return shape;
  const float slash = Segment(p, {-0.8f, -0.8f}, {0.8f, 0.8f});
  return std::min(Cut(shape, slash - 0.16f), slash - 0.07f);
}

float Haptics(Vec2 p, bool off) {
  const float phone = Cut(RoundBox(p, {0.34f, 0.62f}, 0.12f), RoundBox(p - Vec2(0, 0.04f), {0.22f, 0.44f}, 0.04f));
  const Vec2 side(std::abs(p.x), p.y);
  const float buzz = std::min(Segment(side, {0.55f, 0.3f}, {0.55f, -0.3f}), Segment(side, {0.78f, 0.2f}, {0.78f, -0.2f})) - 0.06f;
  return Struck(p, std::min(phone, buzz), off);
}

// A loudspeaker: a box, a cone opening to the right and two sound waves.
float Speaker(Vec2 p, bool off) {
  const float box = RoundBox(p - Vec2(-0.55f, 0), {0.17f, 0.22f}, 0.05f);
  // The cone: between the box and x = 0.05, widening from 0.22 to 0.6.
  const float t = std::clamp((p.x + 0.45f) / 0.5f, 0.0f, 1.0f);
  const float cone = std::max(std::abs(p.x + 0.2f) - 0.25f, std::abs(p.y) - (0.22f + 0.38f * t));
  // The waves: rings round the cone's mouth, kept to the 50 degrees either side of straight ahead.
  const Vec2 q = p - Vec2(0.05f, 0);
  const float sector = std::abs(q.y) * 0.643f - q.x * 0.766f;
  float waves = 1e9f;
  for (const float r : {0.35f, 0.62f}) waves = std::min(waves, std::max(std::abs(glm::length(q) - r) - 0.07f, sector));
  return Struck(p, std::min({box, cone, waves}), off);
}

// A pair of quavers: two heads, their stems and the beam across them.
float Note(Vec2 p, bool off) {
  const float heads = std::min(glm::length((p - Vec2(-0.42f, -0.5f)) * Vec2(1, 1.3f)) - 0.24f,
                               glm::length((p - Vec2(0.38f, -0.38f)) * Vec2(1, 1.3f)) - 0.24f);
  const float stems = std::min(Segment(p, {-0.2f, -0.5f}, {-0.2f, 0.6f}), Segment(p, {0.6f, -0.38f}, {0.6f, 0.72f})) - 0.07f;
  const float beam = Segment(p, {-0.2f, 0.55f}, {0.6f, 0.67f}) - 0.12f;
  return Struck(p, std::min({heads, stems, beam}), off);
}

}  // namespace

SpriteAtlas::SpriteAtlas(AtlasPage& pictures, AtlasPage& fields, Reader reader)
    : reader_(std::move(reader)), pictures_(pictures), fields_(fields) {
  const std::vector<std::uint8_t> white(8 * 8 * 4, 255);
  white_ = AddPixels("builtin/white", 8, 8, white.data());
  // Sample the middle of the patch so filtering never reaches its border.
  const Vec2 mid = (white_.uvMin + white_.uvMax) * 0.5f;
  white_.uvMin = white_.uvMax = mid;
}

AtlasPage::Block* SpriteAtlas::Put(AtlasPage& page, const std::string& name, int width, int height, SpriteInfo& info) {
  info = SpriteInfo{};
  const auto place = page.Reserve(width, height);
  if (!place) {
    platform::Log::Warning("The atlas is full; '" + name + "' is not shown.");
    return nullptr;
  }
  const float sizeX = static_cast<float>(page.width()), sizeY = static_cast<float>(page.height());
  info.found = true;
  // Row 0 (the picture's top) is at v = y / size.
  info.uvMin = {static_cast<float>(place->x) / sizeX, static_cast<float>(place->y + height) / sizeY};
  info.uvMax = {static_cast<float>(place->x + width) / sizeX, static_cast<float>(place->y) / sizeY};
  info.pixelSize = {static_cast<float>(width), static_cast<float>(height)};
  return &page.Draw(*place, width, height);
}

bool SpriteAtlas::AddBuiltin(const std::string& name) {
  using Distance = float (*)(Vec2);
  static const std::pair<const char*, Distance> kBuiltins[] = {
      {"builtin/circle", [](Vec2 p) { return glm::length(p) - 0.95f; }},
      {"builtin/ring", [](Vec2 p) { return std::abs(glm::length(p) - 0.78f) - 0.17f; }},
      {"builtin/star", Star},
      {"builtin/tick",
       [](Vec2 p) { return std::min(Segment(p, {-0.62f, 0.02f}, {-0.18f, -0.45f}), Segment(p, {-0.18f, -0.45f}, {0.66f, 0.55f})) - 0.16f; }},
      {"builtin/cross",
       [](Vec2 p) { return std::min(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}), Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f})) - 0.16f; }},
      {"builtin/arrow", Arrow},
      {"builtin/coin", Coin},
      {"builtin/chest", Chest},
      {"builtin/gear", Gear},
      {"builtin/trophy", Trophy},
      {"builtin/haptics-on", [](Vec2 p) { return Haptics(p, false); }},
      {"builtin/haptics-off", [](Vec2 p) { return Haptics(p, true); }},
      {"builtin/hat-party", PartyHat},
      {"builtin/hat-beanie", Beanie},
      {"builtin/hat-chef", ChefHat},
      {"builtin/hat-cowboy", CowboyHat},
      {"builtin/hat-viking", VikingHelmet},
      {"builtin/hat-crown", Crown},
      {"builtin/hat-top", TopHat},
      {"builtin/hat-wizard", WizardHat},
      {"builtin/sound-on", [](Vec2 p) { return Speaker(p, false); }},
      {"builtin/sound-off", [](Vec2 p) { return Speaker(p, true); }},
      {"builtin/music-on", [](Vec2 p) { return Note(p, false); }},
      {"builtin/music-off", [](Vec2 p) { return Note(p, true); }},
  };
  Distance distance = nullptr;
  for (const auto& [builtinName, d] : kBuiltins)
    if (name == builtinName) distance = d;
  if (!distance) return false;
  // The field runs on past the drawn square, so that filtering and the shader's slopes at the quad's
  // edge read the shape's own field, not the empty gap around it (that showed as a faint line).
  constexpr int kPad = 8;
  constexpr int kStored = kBuiltinSize + 2 * kPad;
  SpriteInfo& info = sprites_[name];
  AtlasPage::Block* block = Put(fields_, name, kStored, kStored, info);
  if (!block) return true;
  for (int y = 0; y < kStored; ++y)
    for (int x = 0; x < kStored; ++x) {
      // Row 0 is the top; -1..1 spans the drawn square.
      const Vec2 p((static_cast<float>(x - kPad) + 0.5f) / kBuiltinSize * 2 - 1,
                   1 - (static_cast<float>(y - kPad) + 0.5f) / kBuiltinSize * 2);
      const float d = distance(p) * kBuiltinSize * 0.5f;  // in pixels, negative inside
      // Stored as the letters' fields are: the outline at the middle value, inside above it.
      const float field = 128.0f - d * GlyphAtlas::kDistanceScale;
      *fields_.Pixel(*block, x, y) = static_cast<std::uint8_t>(std::lround(std::clamp(field, 0.0f, 255.0f)));
    }
  info.uvMin += Vec2(static_cast<float>(kPad) / static_cast<float>(fields_.width()), -static_cast<float>(kPad) / static_cast<float>(fields_.height()));  // bottom left
  info.uvMax += Vec2(-static_cast<float>(kPad) / static_cast<float>(fields_.width()), static_cast<float>(kPad) / static_cast<float>(fields_.height()));  // top right
  info.pixelSize = Vec2(kBuiltinSize);
  info.distanceField = true;
  return true;
}

SpriteInfo SpriteAtlas::AddPixels(const std::string& name, int width, int height, const std::uint8_t* rgba) {
  SpriteInfo& info = sprites_[name];
  AtlasPage::Block* block = Put(pictures_, name, width, height, info);
  if (!block) return info;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const std::uint8_t* src = rgba + (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)) * 4;
      std::uint8_t* dst = pictures_.Pixel(*block, col, row);
      const unsigned a = src[3];
      for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>((src[c] * a + 127) / 255);
      dst[3] = src[3];
    }
  }
  return info;
}

SpriteInfo SpriteAtlas::Sprite(const std::string& name) {
  if (name.empty()) return white_;
  if (const auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (AddBuiltin(name)) return sprites_[name];
  const auto bytes = reader_ ? reader_(name) : std::nullopt;
  std::string reason = "no such content file";
  const auto image = bytes ? platform::DecodeImage(*bytes, &reason) : std::nullopt;
  if (!image) {
    platform::Log::Warning("Sprite '" + name + "' cannot be shown: " + reason);
    sprites_[name] = SpriteInfo{};
    return SpriteInfo{};
  }
  return AddPixels(name, image->width, image->height, image->rgba.data());
}

}  // namespace render
