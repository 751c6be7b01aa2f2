// The letters baked into the content must be what the atlas would bake from the fonts that ship.
#include "render/baked_glyphs.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/font_file_check.h"
#include "platform/services/content_store.h"
#include "render/glyph_atlas.h"

namespace {

using render::FontFace;

// Works in two steps: the count rules out a bake with too few or too many letters, then each
// stored letter is baked again from its font and compared.
TEST(BakedGlyphs, EmbeddedBakeMatchesTheShippedFontsLetterForLetter) {
  const platform::ContentStore content = platform::ContentStore::Embedded();
  std::array<std::string, render::kFontFaceCount> bytes;
  render::Font fonts[render::kFontFaceCount];
  for (int face = 0; face < render::kFontFaceCount; ++face) {
    // An unreadable file becomes an empty string, which the load below has to refuse, so the test
    // stops and names it.
    bytes[static_cast<size_t>(face)] = content.Read(platform::kFontFiles[face]).value_or("");
    ASSERT_TRUE(fonts[face].Load(bytes[static_cast<size_t>(face)])) << platform::kFontFiles[face];
  }

  const auto baked = render::LoadBakedGlyphs(content, render::BakeKey(bytes));
  ASSERT_TRUE(baked) << "the bake is missing or was made from other fonts: run bake_glyphs content";
  // Each face and character pair counts 1 only if the font gives a field for it, so a pair that
  // gives none is not expected in the bake.
  size_t expected = 0;
  for (const render::Font& font : fonts)
    for (char32_t c : render::BakedCharacters())
      expected += font.BakeDistanceField(c, render::GlyphAtlas::kBakeSize, render::GlyphAtlas::kPadding,
                                         render::GlyphAtlas::kDistanceScale)
                      ? 1
                      : 0;
  EXPECT_EQ(baked->size(), expected);
  for (const render::BakedGlyph& g : *baked) {
    const auto live = fonts[static_cast<int>(g.face)].BakeDistanceField(g.code, render::GlyphAtlas::kBakeSize,
                                                                         render::GlyphAtlas::kPadding,
                                                                         render::GlyphAtlas::kDistanceScale);
    ASSERT_TRUE(live) << static_cast<int>(g.code);
    EXPECT_EQ(g.bitmap.width, live->width);
    EXPECT_EQ(g.bitmap.height, live->height);
    EXPECT_EQ(g.bitmap.left, live->left);
    EXPECT_EQ(g.bitmap.top, live->top);
    // Asserted, so the first letter with other pixels ends the test instead of being followed by a
    // report for each later one.
    ASSERT_EQ(g.bitmap.pixels, live->pixels) << "letter " << static_cast<int>(g.code);
  }
}

TEST(BakedGlyphs, ABakeOfOtherFontsOrSettingsIsNotUsed) {
  const platform::ContentStore content = platform::ContentStore::Embedded();
  EXPECT_FALSE(render::LoadBakedGlyphs(content, render::BakeKey({"other", "fonts", "here"})));
  // Both lists run together as "abc", so the key has to depend on where one font ends and the next
  // begins.
  EXPECT_NE(render::BakeKey({"a", "bc", ""}), render::BakeKey({"ab", "c", ""}));
}

}  // namespace
