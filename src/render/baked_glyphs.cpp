/*
 * Writes and reads a bake of distance-field letters: one grey image and a JSON index of where each
 * letter lies in it. BakeGlyphs packs the letters of all faces and stores the caller's key in the
 * index; LoadBakedGlyphs takes the bake only under the same key and cuts each letter out again.
 * BakeKey makes that key from the font bytes and field settings, so both sides must compute it
 * from the same input.
 */
#include "render/baked_glyphs.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/image_decode.h"
#include "platform/services/content_store.h"
#include "render/atlas_packer.h"
#include "render/glyph_atlas.h"

namespace render {

namespace {

constexpr int kBakeWidth = 1024;
constexpr int kBakeHeight = 1024;

// FNV-1a, continued from the state h so that several strings chain into one hash. The unsigned
// cast gives the same key whether or not char is signed.
std::uint64_t Fnv(std::uint64_t h, const std::string& bytes) {
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ull;
  }
  return h;
}

}  // namespace

std::string BakeKey(const std::array<std::string, kFontFaceCount>& fontBytes) {
  char settings[96];
  std::snprintf(settings, sizeof settings, "size=%g padding=%d scale=%g", static_cast<double>(GlyphAtlas::kBakeSize),
                GlyphAtlas::kPadding, static_cast<double>(GlyphAtlas::kDistanceScale));
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const std::string& bytes : fontBytes) {
    h = Fnv(h, bytes);
    // The separator marks where a font ends, so moving bytes from one face to the next changes the
    // key.
    h = Fnv(h, "|");
  }
  h = Fnv(h, settings);
  // Sixteen hex digits and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

std::vector<char32_t> BakedCharacters() {
  std::vector<char32_t> out;
  // 0x21 to 0x7E, 94 characters; the space is left out.
  for (char32_t c = 0x21; c < 0x7F; ++c) out.push_back(c);
  return out;
}

std::optional<std::vector<BakedGlyph>> LoadBakedGlyphs(const platform::ContentStore& content, const std::string& key) {
  const auto indexText = content.Read(kBakedGlyphsIndex);
  if (!indexText) return std::nullopt;
  // Parsing without exceptions: damaged text gives a discarded value, which fails the is_object
  // test below.
  const auto index = nlohmann::json::parse(*indexText, nullptr, false);
  if (!index.is_object() || index.value("key", std::string()) != key) return std::nullopt;
  const auto entries = index.find("glyphs");
  if (entries == index.end() || !entries->is_array()) return std::nullopt;
  // Read and decoded only after the key has matched, so an outdated bake does not cost an image
  // decode.
  const auto png = content.Read(kBakedGlyphsImage);
  if (!png) return std::nullopt;
  const auto image = platform::DecodeImage(*png);
  if (!image) return std::nullopt;

  std::vector<BakedGlyph> out;
  out.reserve(entries->size());
  // One bad entry rejects the whole bake, so the caller gets either every letter of the index or
  // none.
  for (const auto& e : *entries) {
    // [face, code, x, y, width, height, left, top]
    if (!e.is_array() || e.size() != 8) return std::nullopt;
    for (const auto& v : e)
      if (!v.is_number_integer()) return std::nullopt;
    BakedGlyph g;
    const int face = e[0].get<int>();
    if (face < 0 || face >= kFontFaceCount) return std::nullopt;
    g.face = static_cast<FontFace>(face);
    g.code = static_cast<char32_t>(e[1].get<std::int64_t>());
    const int x = e[2].get<int>(), y = e[3].get<int>();
    Font::Bitmap& b = g.bitmap;
    b.width = e[4].get<int>();
    b.height = e[5].get<int>();
    b.left = e[6].get<int>();
    b.top = e[7].get<int>();
    // Wide sums: a damaged index may hold numbers near the top of an int.
    if (x < 0 || y < 0 || b.width <= 0 || b.height <= 0 || std::int64_t{x} + b.width > image->width ||
        std::int64_t{y} + b.height > image->height)
      return std::nullopt;
    // Only the first of the four channels is copied, which is enough for a grey image. The bounds
    // check above keeps every read inside it.
    b.pixels.resize(static_cast<size_t>(b.width) * static_cast<size_t>(b.height));
    for (int row = 0; row < b.height; ++row)
      for (int col = 0; col < b.width; ++col)
        b.pixels[static_cast<size_t>(row) * static_cast<size_t>(b.width) + static_cast<size_t>(col)] =
            image->rgba[(static_cast<size_t>(y + row) * static_cast<size_t>(image->width) + static_cast<size_t>(x + col)) * 4];
    out.push_back(std::move(g));
  }
  return out;
}

std::optional<GlyphBake> BakeGlyphs(const std::array<const Font*, kFontFaceCount>& fonts, const std::string& key) {
  GlyphBake bake;
  bake.width = kBakeWidth;
  bake.height = kBakeHeight;
  bake.grey.assign(static_cast<size_t>(kBakeWidth) * kBakeHeight, 0);
  // With a gap of 1 the packer's offset, gap / 2, is 0: items start at the shelf's corner and the
  // free pixel lies to their right and below.
  AtlasPacker packer(kBakeWidth, kBakeHeight, 1);
  nlohmann::json glyphs = nlohmann::json::array();
  int bottom = 0;
  for (int face = 0; face < kFontFaceCount; ++face) {
    // Every face needs a font here; the pointer is used without a test.
    const Font* font = fonts[static_cast<size_t>(face)];
    for (char32_t c : BakedCharacters()) {
      const auto bitmap = font->BakeDistanceField(c, GlyphAtlas::kBakeSize, GlyphAtlas::kPadding, GlyphAtlas::kDistanceScale);
      // A character without a field gets no index entry.
      if (!bitmap) continue;
      const auto place = packer.Add(bitmap->width, bitmap->height);
      // A full page fails the whole bake rather than leaving letters out.
      if (!place) return std::nullopt;
      for (int row = 0; row < bitmap->height; ++row)
        for (int col = 0; col < bitmap->width; ++col)
          bake.grey[static_cast<size_t>(place->y + row) * kBakeWidth + static_cast<size_t>(place->x + col)] =
              bitmap->pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap->width) + static_cast<size_t>(col)];
      // A maximum, as a later letter may go on a higher shelf than an earlier one.
      bottom = std::max(bottom, place->y + bitmap->height);
      glyphs.push_back({face, static_cast<std::int64_t>(c), place->x, place->y, bitmap->width, bitmap->height, bitmap->left,
                        bitmap->top});
    }
  }
  bake.height = bottom;  // no empty rows below the last shelf
  // Rows are stored top down at a fixed width, so shortening the buffer cuts off only the rows
  // below bottom.
  bake.grey.resize(static_cast<size_t>(kBakeWidth) * static_cast<size_t>(bottom));
  nlohmann::json index = {{"key", key}, {"glyphs", glyphs}};
  bake.index = index.dump() + "\n";
  return bake;
}

}  // namespace render
