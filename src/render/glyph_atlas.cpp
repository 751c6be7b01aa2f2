#include "render/glyph_atlas.h"

#include "platform/services/log.h"

namespace render {

class GlyphAtlas::NoMetrics final : public FontMetrics {
 public:
  float Advance(char32_t) const override { return 0.5f; }
  float Kerning(char32_t, char32_t) const override { return 0; }
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return 0.2f; }
  float LineGap() const override { return 0; }
};

void GlyphAtlas::SetFace(FontFace face, std::unique_ptr<Font> font) {
  faces_[static_cast<int>(face)] = std::move(font);
  glyphs_.clear();
}

const Font* GlyphAtlas::FontFor(FontFace face) const {
  if (const Font* f = faces_[static_cast<int>(face)].get()) return f;
  return faces_[1 - static_cast<int>(face)].get();
}

void GlyphAtlas::Prepare() {
  for (FontFace face : {FontFace::Display, FontFace::Body})
    for (char32_t c = 0x21; c < 0x7F; ++c) Glyph(face, c);
}

const FontMetrics& GlyphAtlas::Metrics(FontFace face) {
  if (const Font* f = FontFor(face)) return *f;
  static const NoMetrics none;
  return none;
}

GlyphQuad GlyphAtlas::Glyph(FontFace face, char32_t c) {
  const Font* font = FontFor(face);
  if (!font) return {};
  const auto key = std::make_pair(static_cast<int>(face), c);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const auto bitmap = font->BakeDistanceField(c, kBakeSize, kPadding, kDistanceScale);
  return Place(key, bitmap ? &*bitmap : nullptr);
}

void GlyphAtlas::AddBaked(FontFace face, char32_t c, const Font::Bitmap& bitmap) {
  if (!faces_[static_cast<int>(face)]) return;  // its face did not load: the letters come from the other one
  const auto key = std::make_pair(static_cast<int>(face), c);
  if (glyphs_.count(key) == 0) Place(key, &bitmap);
}

GlyphQuad GlyphAtlas::Place(std::pair<int, char32_t> key, const Font::Bitmap* bitmap) {
  GlyphQuad quad;
  if (bitmap) {
    const auto place = page_.Reserve(bitmap->width, bitmap->height);
    if (!place) {
      if (!warnedFull_) platform::Log::Warning("The atlas is full; some letters will not show.");
      warnedFull_ = true;
      return quad;
    }
    AtlasPage::Block& block = page_.Draw(*place, bitmap->width, bitmap->height);
    for (int row = 0; row < bitmap->height; ++row)
      for (int col = 0; col < bitmap->width; ++col)
        *page_.Pixel(block, col, row) = bitmap->pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap->width) + static_cast<size_t>(col)];
    const float sizeX = static_cast<float>(page_.width()), sizeY = static_cast<float>(page_.height());
    const float inv = 1.0f / kBakeSize;
    quad.visible = true;
    quad.planeMin = {static_cast<float>(bitmap->left) * inv, -static_cast<float>(bitmap->top + bitmap->height) * inv};
    quad.planeMax = {static_cast<float>(bitmap->left + bitmap->width) * inv, -static_cast<float>(bitmap->top) * inv};
    // Row 0 of the pixels is the glyph's top; textures are sampled with v growing along the rows.
    quad.uvMin = {static_cast<float>(place->x) / sizeX, static_cast<float>(place->y + bitmap->height) / sizeY};
    quad.uvMax = {static_cast<float>(place->x + bitmap->width) / sizeX, static_cast<float>(place->y) / sizeY};
  }
  glyphs_[key] = quad;
  return quad;
}

}  // namespace render
