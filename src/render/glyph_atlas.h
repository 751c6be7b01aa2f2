#pragma once
#include <array>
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
// needs them. A letter a face lacks (or a face that did not load) is drawn from the next face that has
// it: the legible face leans on the body face, the body and display faces on each other.
class GlyphAtlas final : public GlyphSource {
 public:
  static constexpr float kBakeSize = 56;   // pixels from lowest descender to highest ascender
  static constexpr int kPadding = 10;      // pixels of field around each glyph
  static constexpr float kDistanceScale = 128.0f / kPadding;  // field value per pixel of distance

  // `page` has one channel.
  explicit GlyphAtlas(AtlasPage& page);
  // Any face may fail to load; its text then comes from the others, or draws nothing.
  void SetFace(FontFace face, std::unique_ptr<Font> font);
  // Bakes the printable ASCII letters of every face now, so a first use mid-game costs nothing.
  void Prepare();
  // A letter baked ahead of time (see baked_glyphs.h), placed as if it had been baked now.
  void AddBaked(FontFace face, char32_t c, const Font::Bitmap& bitmap);

  const FontMetrics& Metrics(FontFace face) override;
  GlyphQuad Glyph(FontFace face, char32_t c) override;
  float FieldPixelsPerSize() const override { return kBakeSize; }
  float MaxFieldPixels() const override { return static_cast<float>(kPadding) - 1.0f; }

 private:
  // A face with the others behind it, in the order they stand in for it.
  class FaceChain final : public FontMetrics {
   public:
    void Set(const std::array<const Font*, kFontFaceCount>& fonts);
    // The place in the chain of the font that draws `c`: the first that has it, else the first there is
    // (its stand-in); -1 when no font loaded.
    int Drawing(char32_t c) const;
    const Font* At(int place) const { return place < 0 ? nullptr : fonts_[static_cast<size_t>(place)]; }

    float Advance(char32_t c) const override;
    float Kerning(char32_t left, char32_t right) const override;
    float Ascent() const override;
    float Descent() const override;
    float LineGap() const override;
    bool Has(char32_t c) const override;

   private:
    int Find(char32_t c) const;
    const Font* Primary() const;
    std::array<const Font*, kFontFaceCount> fonts_{};
    std::array<std::int8_t, 256> latin1_{};  // Drawing() of the commonest letters, worked out once
  };

  void Rebuild();
  GlyphQuad Place(std::pair<const Font*, char32_t> key, const Font::Bitmap* bitmap);
  std::unique_ptr<Font> faces_[kFontFaceCount];
  FaceChain chains_[kFontFaceCount];
  std::map<std::pair<const Font*, char32_t>, GlyphQuad> glyphs_;  // by the font that drew it
  AtlasPage& page_;
  bool warnedFull_ = false;
};

}  // namespace render
