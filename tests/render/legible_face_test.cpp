// The face questions and answers are set in: letters a player could take for one another are drawn
// clearly apart, and what the face lacks is drawn from the others rather than as "?".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "platform/font_file_check.h"
#include "platform/services/content_store.h"
#include "render/atlas_page.h"
#include "render/font.h"
#include "render/glyph_atlas.h"

namespace {

using render::FontFace;

std::unique_ptr<render::Font> ShippedFont(FontFace face) {
  auto font = std::make_unique<render::Font>();
  const char* file = platform::kFontFiles[static_cast<int>(face)];
  EXPECT_TRUE(font->Load(platform::ContentStore::Embedded().Read(file).value_or(""))) << file;
  return font;
}

// A letter's distance field as the atlas bakes it, read from the pen on the baseline: 128 on the
// outline, more inside (GlyphAtlas::kDistanceScale a pixel), less outside; 0 far outside.
struct Field {
  explicit Field(const render::Font& font, char32_t c)
      : bitmap(font.BakeDistanceField(c, render::GlyphAtlas::kBakeSize, render::GlyphAtlas::kPadding,
                                      render::GlyphAtlas::kDistanceScale)) {}
  int At(int x, int y) const {
    const int col = x - bitmap->left, row = y - bitmap->top;
    if (col < 0 || row < 0 || col >= bitmap->width || row >= bitmap->height) return 0;
    return bitmap->pixels[static_cast<size_t>(row * bitmap->width + col)];
  }
  std::optional<render::Font::Bitmap> bitmap;
};

// Pixels inked in one letter that lie clearly outside the other, past its soft edge (a pixel from its
// outline), with both on the same pen: the strokes one has and the other lacks, such as a G's bar or an
// l's foot.
int DistinctPixels(const render::Font& font, char32_t a, char32_t b) {
  const Field fa(font, a), fb(font, b);
  EXPECT_TRUE(fa.bitmap && fb.bitmap);
  if (!fa.bitmap || !fb.bitmap) return 0;
  constexpr int kClearOutside = 128 - static_cast<int>(render::GlyphAtlas::kDistanceScale);
  int distinct = 0;
  // Each letter's ink lies inside its own field: the union of the two is enough to look at.
  const int left = std::min(fa.bitmap->left, fb.bitmap->left), top = std::min(fa.bitmap->top, fb.bitmap->top);
  const int right = std::max(fa.bitmap->left + fa.bitmap->width, fb.bitmap->left + fb.bitmap->width);
  const int bottom = std::max(fa.bitmap->top + fa.bitmap->height, fb.bitmap->top + fb.bitmap->height);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const int va = fa.At(x, y), vb = fb.At(x, y);
      if ((va >= 128 && vb <= kClearOutside) || (vb >= 128 && va <= kClearOutside)) ++distinct;
    }
  return distinct;
}

constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'G', U'C'}, {U'O', U'0'}, {U'O', U'Q'}, {U'0', U'Q'}, {U'I', U'1'}, {U'I', U'l'}, {U'1', U'l'},
};

int Closest(const render::Font& font) {
  int closest = 1 << 30;
  for (const auto& [a, b] : kLookAlikes) closest = std::min(closest, DistinctPixels(font, a, b));
  return closest;
}

// At the atlas's 56-pixel bake, 30 such pixels are a stub of a stroke (strokes are about 8 pixels wide):
// the legible face's nearest pairs, I and l (the l's foot) and O and Q (the Q's tail), have more. The
// game's other faces have a pair below it: their I and l differ only in height.
constexpr int kMinimumDifference = 30;

TEST(LegibleFace, LettersThatLookAlikeElsewhereDifferByAStroke) {
  const auto legible = ShippedFont(FontFace::Legible);
  for (const auto& [a, b] : kLookAlikes) {
    const int d = DistinctPixels(*legible, a, b);
    std::printf("legible face: %c and %c differ in %d pixels\n", static_cast<char>(a), static_cast<char>(b), d);
    EXPECT_GE(d, kMinimumDifference) << static_cast<char>(a) << " and " << static_cast<char>(b);
  }
  for (FontFace other : {FontFace::Display, FontFace::Body})
    EXPECT_LT(Closest(*ShippedFont(other)), kMinimumDifference) << "face " << static_cast<int>(other);
  // The G that read as a C in the display face: the legible one's bar is far larger than its spur.
  EXPECT_GT(DistinctPixels(*legible, U'G', U'C'), 3 * DistinctPixels(*ShippedFont(FontFace::Display), U'G', U'C') / 2);
}

TEST(LegibleFace, ALetterTheFaceLacksIsDrawnFromTheBodyFace) {
  render::AtlasPage page(2048, 1024, 1);
  render::GlyphAtlas atlas(page);
  for (FontFace face : {FontFace::Display, FontFace::Body, FontFace::Legible}) atlas.SetFace(face, ShippedFont(face));
  const auto body = ShippedFont(FontFace::Body), legible = ShippedFont(FontFace::Legible);
  const char32_t macron = 0x14C;  // O with a macron, in a question of the content
  ASSERT_FALSE(legible->Has(macron));
  ASSERT_TRUE(body->Has(macron));

  const render::FontMetrics& metrics = atlas.Metrics(FontFace::Legible);
  EXPECT_TRUE(metrics.Has(macron));
  EXPECT_EQ(metrics.Advance(macron), body->Advance(macron));
  EXPECT_EQ(metrics.Advance(U'O'), legible->Advance(U'O'));
  EXPECT_EQ(metrics.Ascent(), legible->Ascent());  // lines keep the face's own height
  EXPECT_EQ(metrics.Kerning(U'O', macron), 0.0f);  // no pair spacing across two fonts
  // Its outline is the body face's, not the legible face's question mark.
  const render::GlyphQuad drawn = atlas.Glyph(FontFace::Legible, macron);
  EXPECT_TRUE(drawn.visible);
  EXPECT_EQ(drawn.planeMax.y, atlas.Glyph(FontFace::Body, macron).planeMax.y);
  EXPECT_NE(drawn.planeMax.y, atlas.Glyph(FontFace::Legible, U'?').planeMax.y);

  // A letter no face has is the face's own question mark.
  EXPECT_FALSE(metrics.Has(0x4E00));
  EXPECT_EQ(metrics.Advance(0x4E00), legible->Advance(U'?'));
}

TEST(LegibleFace, WithoutItsFontTheFaceIsDrawnInTheBodyFace) {
  render::AtlasPage page(2048, 1024, 1);
  render::GlyphAtlas atlas(page);
  atlas.SetFace(FontFace::Display, ShippedFont(FontFace::Display));
  atlas.SetFace(FontFace::Body, ShippedFont(FontFace::Body));
  const auto body = ShippedFont(FontFace::Body);
  EXPECT_EQ(atlas.Metrics(FontFace::Legible).Advance(U'G'), body->Advance(U'G'));
  EXPECT_EQ(atlas.Metrics(FontFace::Legible).Ascent(), body->Ascent());
  EXPECT_TRUE(atlas.Glyph(FontFace::Legible, U'G').visible);
}

}  // namespace
