#include "render/font.h"

#include <stb/stb_truetype.h>

#include "platform/font_file_check.h"

namespace render {

struct Font::Info {
  stbtt_fontinfo stb{};
};

Font::Font() : info_(std::make_unique<Info>()) {}
Font::~Font() = default;

bool Font::Load(std::string bytes, std::string* error) {
  data_ = std::move(bytes);
  // The glyph reader trusts every offset in the file: it only sees files that have passed the check.
  std::optional<std::string> problem = platform::FontFileProblem(data_);
  const auto* raw = reinterpret_cast<const unsigned char*>(data_.data());
  if (!problem && !stbtt_InitFont(&info_->stb, raw, 0)) problem = "the glyph reader cannot open it";
  if (problem) {
    if (error) *error = *problem;
    data_.clear();
    unitScale_ = 0;
    return false;
  }
  unitScale_ = stbtt_ScaleForPixelHeight(&info_->stb, 1.0f);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->stb, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * unitScale_;
  descent_ = static_cast<float>(-descent) * unitScale_;
  lineGap_ = static_cast<float>(gap) * unitScale_;
  return true;
}

int Font::GlyphIndex(char32_t c) const {
  if (unitScale_ == 0) return 0;
  // U+FFFF is no character, and the file check leaves its entry alone; the character map may also name
  // glyphs past the font's last one. Both count as missing.
  const int glyph = c == 0xFFFF || c > 0x10FFFF ? 0 : stbtt_FindGlyphIndex(&info_->stb, static_cast<int>(c));
  return glyph > 0 && glyph < info_->stb.numGlyphs ? glyph : 0;
}

int Font::GlyphOf(char32_t c) const {
  if (const int glyph = GlyphIndex(c)) return glyph;
  // Missing letters show as a question mark rather than the empty box.
  return unitScale_ == 0 ? 0 : stbtt_FindGlyphIndex(&info_->stb, '?');
}

float Font::Advance(char32_t c) const {
  if (unitScale_ == 0) return 0;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_->stb, GlyphOf(c), &advance, &bearing);
  return static_cast<float>(advance) * unitScale_;
}

float Font::Kerning(char32_t left, char32_t right) const {
  if (unitScale_ == 0) return 0;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->stb, GlyphOf(left), GlyphOf(right))) * unitScale_;
}

std::optional<Font::Bitmap> Font::BakeDistanceField(char32_t c, float bakeSize, int padding, float distanceScale) const {
  if (unitScale_ == 0) return std::nullopt;
  const int glyph = GlyphOf(c);
  if (stbtt_IsGlyphEmpty(&info_->stb, glyph)) return std::nullopt;
  const float scale = unitScale_ * bakeSize;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_->stb, glyph, scale, scale, &x0, &y0, &x1, &y1);
  const float largest = static_cast<float>(kMaxGlyphLines) * bakeSize;
  if (x1 <= x0 || y1 <= y0 || static_cast<float>(x1 - x0) > largest || static_cast<float>(y1 - y0) > largest) return std::nullopt;
  Bitmap b;
  unsigned char* pixels = stbtt_GetGlyphSDF(&info_->stb, scale, glyph, padding, 128, distanceScale,
                                            &b.width, &b.height, &b.left, &b.top);
  if (!pixels) return std::nullopt;
  b.pixels.assign(pixels, pixels + static_cast<size_t>(b.width) * static_cast<size_t>(b.height));
  stbtt_FreeSDF(pixels, nullptr);
  return b;
}

}  // namespace render
