#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "render/atlas_page.h"
#include "render/font.h"
#include "render/glyph_source.h"

namespace render {

// The faces, and their distance-field glyphs on the single-channel atlas page, baked as text first
// needs them.
class GlyphAtlas final : public GlyphSource {
 public:
  static constexpr float kBakeSize = 56;   // pixels from lowest descender to highest ascender
  static constexpr int kPadding = 10;      // pixels of field around each glyph
  static constexpr float kDistanceScale = 128.0f / kPadding;  // field value per pixel of distance

  // `page` has one channel.
  explicit GlyphAtlas(AtlasPage& page) : page_(page) {}
  // Either face may fail to load; text then falls back to the other one, or draws nothing.
  void SetFace(FontFace face, std::unique_ptr<Font> font);
  // Bakes the printable ASCII letters of both faces now, so a first use mid-game costs nothing.
  void Prepare();
  // A letter baked ahead of time (see baked_glyphs.h), placed as if it had been baked now.
  void AddBaked(FontFace face, char32_t c, const Font::Bitmap& bitmap);

  const FontMetrics& Metrics(FontFace face) override;
  GlyphQuad Glyph(FontFace face, char32_t c) override;
  float FieldPixelsPerSize() const override { return kBakeSize; }
  float MaxFieldPixels() const override { return static_cast<float>(kPadding) - 1.0f; }

 private:
  const Font* FontFor(FontFace face) const;
  GlyphQuad Place(std::pair<int, char32_t> key, const Font::Bitmap* bitmap);
  class NoMetrics;
  std::unique_ptr<Font> faces_[2];
  std::map<std::pair<int, char32_t>, GlyphQuad> glyphs_;
  AtlasPage& page_;
  bool warnedFull_ = false;
};

}  // namespace render
