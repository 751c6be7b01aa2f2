#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/font_metrics.h"

namespace render {

// A TrueType face read with stb_truetype: metrics for layout, and signed-distance bitmaps of glyphs
// (so one bitmap serves every size, with outlines for free).
class Font final : public FontMetrics {
 public:
  Font();
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // From the bytes of a .ttf file; false (and unusable, with the reason in `error`) when they are not a
  // font the glyph reader can safely read.
  bool Load(std::string bytes, std::string* error = nullptr);

  float Advance(char32_t c) const override;
  float Kerning(char32_t left, char32_t right) const override;
  float Ascent() const override { return ascent_; }
  float Descent() const override { return descent_; }
  float LineGap() const override { return lineGap_; }
  bool Has(char32_t c) const override { return GlyphIndex(c) > 0; }

  struct Bitmap {
    int width = 0, height = 0;
    // Top-left corner relative to the pen on the baseline, in pixels, y growing downwards.
    int left = 0, top = 0;
    std::vector<std::uint8_t> pixels;  // 128 on the outline, growing inwards by `distanceScale` a pixel
  };
  // A distance field of `c` drawn `bakeSize` pixels tall (the size of FontMetrics), `padding` pixels of
  // field around it. Empty for glyphs with no outline (spaces), and for one whose box is more than
  // kMaxGlyphLines line heights a side (a damaged font's, which would cost its area squared to bake).
  std::optional<Bitmap> BakeDistanceField(char32_t c, float bakeSize, int padding, float distanceScale) const;
  static constexpr int kMaxGlyphLines = 4;

 private:
  // The glyph of `c`, 0 when the font has none.
  int GlyphIndex(char32_t c) const;
  // The glyph drawn for `c`: its own, or the question mark.
  int GlyphOf(char32_t c) const;
  struct Info;
  std::unique_ptr<Info> info_;
  std::string data_;
  float unitScale_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace render
