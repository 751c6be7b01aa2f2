#include "render/font.h"

#include <stb/stb_truetype.h>

namespace render {

struct Font::Info {
  stbtt_fontinfo stb{};
};

Font::Font() : info_(std::make_unique<Info>()) {}
Font::~Font() = default;

bool Font::Load(std::string bytes) {
  data_ = std::move(bytes);
  const auto* raw = reinterpret_cast<const unsigned char*>(data_.data());
  const int offset = stbtt_GetFontOffsetForIndex(raw, 0);
  if (data_.size() < 12 || offset < 0 || !stbtt_InitFont(&info_->stb, raw, offset)) {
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

int Font::GlyphOf(char32_t c) const {
  if (unitScale_ == 0) return 0;
  const int glyph = stbtt_FindGlyphIndex(&info_->stb, static_cast<int>(c));
  if (glyph != 0) return glyph;
  // Missing letters show as a question mark rather than the empty box.
  return stbtt_FindGlyphIndex(&info_->stb, '?');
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
  Bitmap b;
  unsigned char* pixels = stbtt_GetGlyphSDF(&info_->stb, unitScale_ * bakeSize, glyph, padding, 128, distanceScale,
                                            &b.width, &b.height, &b.left, &b.top);
  if (!pixels) return std::nullopt;
  b.pixels.assign(pixels, pixels + static_cast<size_t>(b.width) * static_cast<size_t>(b.height));
  stbtt_FreeSDF(pixels, nullptr);
  return b;
}

}  // namespace render
