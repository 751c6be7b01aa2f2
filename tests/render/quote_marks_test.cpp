// Straight quotes typed into the content are drawn as the marks they stand for, in every face: the
// display face's own straight quote leans like an opening quote, so "Earth's" read as "Earth‘s".
#include <gtest/gtest.h>

#include <string>

#include "fake_sources.h"
#include "platform/font_file_check.h"
#include "platform/services/content_store.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/utf8.h"
#include "render/atlas_page.h"
#include "render/glyph_atlas.h"
#include "render/text_layout.h"

namespace {

using render::FontFace;

// Gives the code points of the glyphs that layout produced, tags already parsed away, so a test
// sees any swap of characters made on the way from typed text to glyphs.
std::u32string LaidCodes(const std::string& text, const render::FontMetrics& font) {
  render::TextBox box;
  box.rect = platform::Rect{platform::Vec2(0), platform::Vec2(4000, 200)};
  const render::TextLayout layout = render::LayOutText(platform::ParseRichText(text), box, font);
  std::u32string codes;
  for (const render::LaidGlyph& g : layout.glyphs) codes.push_back(g.code);
  return codes;
}

// The neighbours on both sides decide the mark. A quote opens at the start, after a space, a
// bracket or another opening quote; after a letter or punctuation it closes. The lone quote in "a
// ' alone" also follows a space, but with a space after it too it becomes U+2019, the same code as
// an apostrophe.
const struct {
  const char* typed;
  const char* drawn;
} kCases[] = {
    {"'The Night Watch'", "\u2018The Night Watch\u2019"},
    {"Which nurse was known as 'The Lady with the Lamp'?", "Which nurse was known as \u2018The Lady with the Lamp\u2019?"},
    {"Earth's atmosphere", "Earth\u2019s atmosphere"},
    {"Which actor says 'I'll be back'?", "Which actor says \u2018I\u2019ll be back\u2019?"},
    {"the abbreviation 'etc.' stands", "the abbreviation \u2018etc.\u2019 stands"},
    {"Who directed ('Jaws')", "Who directed (\u2018Jaws\u2019)"},
    {"\"Yes\", she said", "\u201CYes\u201D, she said"},
    {"a \"'quote'\" inside", "a \u201C\u2018quote\u2019\u201D inside"},
    {"a ' alone", "a \u2019 alone"},
    {"no quotes at all", "no quotes at all"},
};

TEST(QuoteMarks, StraightQuotesBecomeOpeningClosingMarksAndApostrophes) {
  const render_testing::MonospaceMetrics anyFace;
  // Both sides are compared as code points: U+2018 is three bytes in UTF-8 but one glyph.
  for (const auto& c : kCases)
    EXPECT_EQ(LaidCodes(c.typed, anyFace), platform::DecodeUtf8(c.drawn)) << c.typed;
  // Across the runs of rich text too.
  EXPECT_EQ(LaidCodes("<size=20>Earth</size>'s", anyFace), platform::DecodeUtf8("Earth\u2019s"));
}

TEST(QuoteMarks, EveryShippedFaceDrawsTheMarksAsItsOwn) {
  render::AtlasPage page(2048, 1024, 1);
  render::GlyphAtlas atlas(page);
  std::unique_ptr<render::Font> fonts[render::kFontFaceCount];
  for (int face = 0; face < render::kFontFaceCount; ++face) {
    fonts[face] = std::make_unique<render::Font>();
    // An unreadable file becomes an empty string here, and a failed load ends the test, since the
    // steps below need every face.
    ASSERT_TRUE(fonts[face]->Load(platform::ContentStore::Embedded().Read(platform::kFontFiles[face]).value_or("")));
    for (char32_t mark : {0x2018, 0x2019, 0x201C, 0x201D}) EXPECT_TRUE(fonts[face]->Has(mark)) << platform::kFontFiles[face];
  }
  // The move hands each font to the atlas and leaves its pointer null, so Has is asked before this
  // and the metrics come from the atlas afterwards.
  for (int face = 0; face < render::kFontFaceCount; ++face) atlas.SetFace(static_cast<FontFace>(face), std::move(fonts[face]));
  for (int face = 0; face < render::kFontFaceCount; ++face)
    EXPECT_EQ(LaidCodes("'The Night Watch' is Earth's", atlas.Metrics(static_cast<FontFace>(face))),
              platform::DecodeUtf8("\u2018The Night Watch\u2019 is Earth\u2019s"))
        << platform::kFontFiles[face];
}

// A face with no curly marks (a content folder's own font) keeps the straight ones rather than a "?".
TEST(QuoteMarks, AFaceWithoutTheMarksKeepsTheStraightOnes) {
  render_testing::MonospaceMetrics asciiOnly;
  // Codes from 0x80 up count as missing: U+2018 and U+2019 are out, while the straight quote,
  // 0x27, stays drawable.
  asciiOnly.drawsBelow = 0x80;
  EXPECT_EQ(LaidCodes("'Jaws' and Earth's", asciiOnly), platform::DecodeUtf8("'Jaws' and Earth's"));
}

}  // namespace
