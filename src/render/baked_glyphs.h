#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "render/font.h"
#include "render/glyph_source.h"

namespace platform {
class ContentStore;
}

namespace render {

// Distance-field letters baked ahead of time and embedded with the content (a grey PNG and a JSON index),
// so that start-up decodes them instead of working out every field. A bake is used only when it was made
// from the very fonts and settings in use; otherwise the atlas bakes live, as it does for any letter the
// bake does not hold.
inline constexpr const char* kBakedGlyphsImage = "fonts/glyphs.png";
inline constexpr const char* kBakedGlyphsIndex = "fonts/glyphs.json";

struct BakedGlyph {
  FontFace face = FontFace::Display;
  char32_t code = 0;
  Font::Bitmap bitmap;
};

// What a bake depends on: the bytes of every face's font (by FontFace) and the field's settings.
std::string BakeKey(const std::array<std::string, kFontFaceCount>& fontBytes);
// The letters baked ahead, for each face: printable ASCII.
std::vector<char32_t> BakedCharacters();

// The embedded bake when its key matches; empty when it is missing, damaged or made from other fonts.
std::optional<std::vector<BakedGlyph>> LoadBakedGlyphs(const platform::ContentStore& content, const std::string& key);

// Bakes every face's letters into a grey image (rows from the top) and its index, for the bake tool.
struct GlyphBake {
  int width = 0, height = 0;
  std::vector<std::uint8_t> grey;
  std::string index;  // JSON
};
std::optional<GlyphBake> BakeGlyphs(const std::array<const Font*, kFontFaceCount>& fonts, const std::string& key);

}  // namespace render
