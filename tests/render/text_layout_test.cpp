#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_sources.h"
#include "platform/ui/rich_text.h"
#include "render/text_layout.h"

namespace {

using platform::Rect;
using platform::TextAlignment;
using platform::Vec2;
using render::LayOutText;
using render::TextBox;
using render::TextLayout;

const render_testing::MonospaceMetrics kFont;

TextLayout Lay(const std::string& text, float width, TextAlignment alignment = TextAlignment::TopLeft, bool wrap = true,
               float height = 200) {
  TextBox box;
  box.rect = Rect{Vec2(0), Vec2(width, height)};
  box.fontSize = 10;  // each letter 5 wide; lines 10 tall
  box.alignment = alignment;
  box.wordWrap = wrap;
  return LayOutText(platform::ParseRichText(text), box, kFont);
}

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) {
    std::string s;
    for (int i = line.first; i < line.end; ++i) s.push_back(static_cast<char>(layout.glyphs[static_cast<size_t>(i)].code));
    lines.push_back(s);
  }
  return lines;
}

TEST(TextLayout, BreaksLinesAtSpacesAndInsideWordsTooLongForTheBox) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", 30, true, {"one ", "two ", "three"}},  // 5 units a letter: 6 letters a line
      {"one two three", 40, true, {"one two ", "three"}},
      {"one two three", 65, true, {"one two three"}},
      {"one two three", 40, false, {"one two three"}},
      {"abcdefghijkl", 30, true, {"abcdef", "ghijkl"}},
      {"hi abcdefghijkl", 30, true, {"hi ", "abcdef", "ghijkl"}},
      {"a\nb", 100, true, {"a\n", "b"}},
      {"a\n\nb", 100, false, {"a\n", "\n", "b"}},
      {"", 100, true, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(Lay(c.text, c.width, TextAlignment::TopLeft, c.wrap)), c.lines);
  }
}

TEST(TextLayout, AlignsLinesAndBlocksInTheBox) {
  // "ab cd" in a 100 x 200 box: 25 wide, one line 10 tall (ascent 8).
  struct Case {
    TextAlignment alignment;
    float left, baseline;
  };
  const Case cases[] = {
      {TextAlignment::TopLeft, 0, 192},       {TextAlignment::TopCenter, 37.5f, 192},    {TextAlignment::TopRight, 75, 192},
      {TextAlignment::MiddleLeft, 0, 97},     {TextAlignment::MiddleCenter, 37.5f, 97},  {TextAlignment::BottomRight, 75, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    const TextLayout layout = Lay("ab cd", 100, c.alignment);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, c.left);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, c.baseline);
  }
  // Trailing spaces of a wrapped line do not push a centred line off centre.
  const TextLayout wrapped = Lay("abcd efgh", 40, TextAlignment::TopCenter);
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_FLOAT_EQ(wrapped.glyphs[0].pen.x, 10);
  EXPECT_FLOAT_EQ(wrapped.lines[0].right, 30);
}

TEST(TextLayout, SizeTagsSetLetterWidthAndLineHeight) {
  const TextLayout layout = Lay("a<size=30>B</size>c\nd", 200);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.glyphs[1].pen.x, 5);
  EXPECT_FLOAT_EQ(layout.glyphs[2].pen.x, 20);  // after a 15-wide big letter
  EXPECT_FLOAT_EQ(layout.glyphs[1].size, 30);
  // The first line is as tall as its biggest letter: 24 above the baseline, 6 below.
  EXPECT_FLOAT_EQ(layout.lines[0].baseline, 200 - 24);
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, 200 - 30 - 8);
}

TEST(TextLayout, CaretStandsBeforeEachCharacterAndAfterTheLast) {
  const TextLayout layout = Lay("ab\ncd", 100);
  EXPECT_EQ(layout.CaretPosition(0), Vec2(0, 192));
  EXPECT_EQ(layout.CaretPosition(1), Vec2(5, 192));
  EXPECT_EQ(layout.CaretPosition(3), Vec2(0, 182));  // first letter of the second line
  EXPECT_EQ(layout.CaretPosition(5), Vec2(10, 182));
  EXPECT_EQ(layout.CaretPosition(99), Vec2(10, 182));
  // After a final line break the caret starts the next line.
  EXPECT_EQ(Lay("ab\n", 100).CaretPosition(3), Vec2(0, 182));
  // An empty centred field keeps its caret in the middle, as tall as a line.
  float ascent = 0, descent = 0;
  const TextLayout empty = Lay("", 100, TextAlignment::MiddleCenter);
  EXPECT_EQ(empty.CaretPosition(0, &ascent, &descent), Vec2(50, 97));
  EXPECT_FLOAT_EQ(ascent, 8);
  EXPECT_FLOAT_EQ(descent, 2);
}

TEST(TextLayout, AnimatedLettersCountWithinTheirRun) {
  const TextLayout layout = Lay("x <wave>a b</wave>", 200);
  ASSERT_EQ(layout.glyphs.size(), 5u);
  EXPECT_EQ(layout.glyphs[2].animation, platform::TextAnimation::Wave);
  EXPECT_EQ(layout.glyphs[2].letterInRun, 0);
  EXPECT_EQ(layout.glyphs[4].letterInRun, 1);  // the space is not a letter
}

}  // namespace

namespace {

// Larger text grows as far as its box holds it, and never below the size asked for.
TEST(TextLayoutGrow, GrowsAsFarAsTheBoxHolds) {
  struct Case {
    const char* text;
    float width, height, grow;
    float atLeast, atMost;  // the scale the sizes get
  };
  const Case cases[] = {
      {"HELLO", 200, 100, 1.5f, 1.5f, 1.5f},      // room to spare: all of it
      {"HELLO", 30, 100, 1.5f, 1.1f, 1.2f},       // 5 letters of 5 at 10: 25 wide; 30 holds 1.2 at most
      {"HELLO WORLD", 40, 25, 1.5f, 1.2f, 1.3f},  // two lines of 10 at 10: 20 tall; 25 holds about 1.25
      {"HELLO", 10, 100, 1.5f, 1.0f, 1.0f},       // too small already: as asked, overflowing
      {"HELLO", 0, 0, 1.25f, 1.25f, 1.25f},       // no box (a world label): all of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width) + "x" + std::to_string(c.height));
    TextBox box;
    box.rect = Rect{Vec2(0), Vec2(c.width, c.height)};
    box.fontSize = 10;
    box.alignment = TextAlignment::TopLeft;
    box.grow = c.grow;
    const TextLayout layout = LayOutText(platform::ParseRichText(c.text), box, kFont);
    EXPECT_GE(layout.sizeScale, c.atLeast - 1e-3f);
    EXPECT_LE(layout.sizeScale, c.atMost + 1e-3f);
    EXPECT_FLOAT_EQ(layout.glyphs.front().size, 10 * layout.sizeScale);
  }
}

}  // namespace

namespace {

// A label standing at a point (in the world) grows only as far as the room it is given still holds it.
TEST(TextLayoutGrow, APointLabelGrowsWithinItsRoom) {
  TextBox box;
  box.fontSize = 10;
  box.grow = 1.5f;
  const auto runs = platform::ParseRichText("HELLO");  // 25 wide at size 10
  EXPECT_FLOAT_EQ(LayOutText(runs, box, kFont).sizeScale, 1.5f);
  box.holdWithin = {30, 0};
  const TextLayout held = LayOutText(runs, box, kFont);
  EXPECT_GT(held.sizeScale, 1.1f);
  EXPECT_LE(held.lines.front().right - held.lines.front().left, 30 * 1.002f);
}

}  // namespace

namespace {

// A label standing at a point and laid out inside its room breaks into lines at the room's width, after a
// hyphen before it breaks a word between letters, and is drawn smaller only as far as it must.
TEST(TextLayoutFit, APointLabelFitsItsRoom) {
  struct Case {
    const char* text;
    Vec2 room;
    std::vector<std::string> lines;
    float atLeast, atMost;  // the scale the sizes get
  };
  const Case cases[] = {
      {"ONE TWO", {100, 0}, {"ONE TWO"}, 1, 1},                       // held as it is
      {"ONE TWO", {20, 0}, {"ONE ", "TWO"}, 1, 1},                    // one word a line
      // three lines of 10 are too tall for 25: smaller, until two words share a line
      {"ONE TWO THREE", {30, 25}, {"ONE TWO ", "THREE"}, 0.845f, 0.858f},
      {"UP-DOWN", {20, 0}, {"UP-", "DOWN"}, 1, 1},                    // after the hyphen, whole otherwise
      {"ABCDEFGH", {20, 0}, {"ABCDEFGH"}, 0.49f, 0.5f},               // one word 40 wide: half its size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextBox box;
    box.fontSize = 10;
    box.wordWrap = true;
    box.holdWithin = c.room;
    box.wrapWidth = c.room.x;
    box.shrinkToHold = true;
    const TextLayout layout = LayOutText(platform::ParseRichText(c.text), box, kFont);
    EXPECT_EQ(Lines(layout), c.lines);
    EXPECT_GE(layout.sizeScale, c.atLeast - 1e-3f);
    EXPECT_LE(layout.sizeScale, c.atMost + 1e-3f);
    for (const auto& line : layout.lines) EXPECT_LE(line.right - line.left, c.room.x * 1.002f);
  }
}

}  // namespace
