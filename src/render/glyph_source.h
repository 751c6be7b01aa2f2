#pragma once
#include "platform/graphics/ui_style.h"
#include "platform/math.h"
#include "render/font_metrics.h"

namespace render {

// Faces the interface sets text in: captions and buttons, body text, and questions and answers.
enum class FontFace { Display = 0, Body = 1, Legible = 2 };
inline constexpr int kFontFaceCount = 3;
// The face a style names (Auto, which depends on the size, reads as the display face).
constexpr FontFace FaceOf(platform::UiStyle::Font font) {
  switch (font) {
    case platform::UiStyle::Font::Body: return FontFace::Body;
    case platform::UiStyle::Font::Legible: return FontFace::Legible;
    default: return FontFace::Display;
  }
}

// A glyph's quad at size 1, relative to the pen on the baseline (y up), and where it is in the atlas.
struct GlyphQuad {
  bool visible = false;
  platform::Vec2 planeMin{0}, planeMax{0};
  platform::Vec2 uvMin{0}, uvMax{0};
};

// Where text geometry gets its letters: metrics per face and glyph quads (baked on first use).
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual const FontMetrics& Metrics(FontFace face) = 0;
  virtual GlyphQuad Glyph(FontFace face, char32_t c) = 0;
  // Distance-field pixels per unit of size: an outline of w units at size s spans w / s * this.
  virtual float FieldPixelsPerSize() const = 0;
  // The widest outline the field holds, in field pixels.
  virtual float MaxFieldPixels() const = 0;
};

}  // namespace render
