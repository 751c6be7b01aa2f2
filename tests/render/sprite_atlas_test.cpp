#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "render/atlas_page.h"
#include "render/glyph_atlas.h"
#include "render/sprite_atlas.h"

namespace {

using render::AtlasPage;
using render::SpriteAtlas;
using render::SpriteInfo;

// The field at pixel (x, y) of a sprite, row 0 at its top, read from the blocks the page has to send.
int FieldAt(const std::vector<AtlasPage::Block>& blocks, const AtlasPage& page, const SpriteInfo& s, int x, int y) {
  const int px = static_cast<int>(std::lround(s.uvMin.x * static_cast<float>(page.width()))) + x;
  const int py = static_cast<int>(std::lround(s.uvMax.y * static_cast<float>(page.height()))) + y;
  for (const AtlasPage::Block& b : blocks)
    if (px >= b.x && px < b.x + b.width && py >= b.y && py < b.y + b.height)
      return b.pixels[static_cast<size_t>(py - b.y) * static_cast<size_t>(b.width) + static_cast<size_t>(px - b.x)];
  ADD_FAILURE() << "no block holds " << px << ", " << py;
  return -1;
}

SpriteAtlas::Reader NoFiles() {
  return [](const std::string&) { return std::optional<std::string>{}; };
}

TEST(SpriteAtlas, BuiltInIconsAreDistanceFieldsOfTheirShapes) {
  AtlasPage pictures(256, 256, 4), fields(1024, 1024, 1);
  SpriteAtlas atlas(pictures, fields, NoFiles());
  for (const char* name : {"builtin/circle", "builtin/ring", "builtin/star", "builtin/tick", "builtin/cross", "builtin/arrow",
                           "builtin/coin", "builtin/chest", "builtin/gear", "builtin/trophy", "builtin/haptics-on",
                           "builtin/haptics-off", "builtin/hat-party", "builtin/hat-beanie", "builtin/hat-chef",
                           "builtin/hat-cowboy", "builtin/hat-viking", "builtin/hat-crown", "builtin/hat-top",
                           "builtin/hat-wizard"}) {
    SCOPED_TRACE(name);
    const SpriteInfo s = atlas.Sprite(name);
    EXPECT_TRUE(s.found);
    EXPECT_TRUE(s.distanceField);
    EXPECT_EQ(s.pixelSize.x, SpriteAtlas::kBuiltinSize);
  }
  EXPECT_FALSE(atlas.White().distanceField);

  // Across the circle's edge (radius 0.95 of the half size) the field falls by the letters' scale per
  // pixel: a field, not a one-pixel mask, so it stays sharp however large it is drawn.
  const auto blocks = fields.TakeBlocks();
  const SpriteInfo circle = atlas.Sprite("builtin/circle");
  constexpr int n = SpriteAtlas::kBuiltinSize;
  const int row = n / 2;
  const float edge = n * 0.5f * (1 + 0.95f);  // in pixels from the left
  for (int x = n / 2 + 10; x < n; ++x) {
    const float centreX = static_cast<float>(x) + 0.5f, centreY = static_cast<float>(row) + 0.5f;
    const float fromCentre = std::hypot(centreX - n * 0.5f, centreY - n * 0.5f);
    const float outside = fromCentre - (edge - n * 0.5f);
    const float expected = std::clamp(128 - outside * render::GlyphAtlas::kDistanceScale, 0.0f, 255.0f);
    SCOPED_TRACE(x);
    EXPECT_NEAR(FieldAt(blocks, fields, circle, x, row), expected, 1.5f);
  }
  EXPECT_EQ(FieldAt(blocks, fields, circle, n / 2, row), 255);  // deep inside
  EXPECT_EQ(FieldAt(blocks, fields, circle, 0, 0), 0);          // far outside
}

// Pictures keep their colour on the RGBA page, fields take one channel on theirs; each item goes to the
// GPU as a block with a zero rim where filtering reads past its edge, and the page keeps no copy.
TEST(SpriteAtlas, PicturesAndFieldsGoOnTheirOwnPagesAsBlocksSentOnce) {
  AtlasPage pictures(256, 256, 4), fields(1024, 1024, 1);
  SpriteAtlas atlas(pictures, fields, NoFiles());
  const std::uint8_t red[2 * 1 * 4] = {255, 0, 0, 255, 255, 0, 0, 51};
  const SpriteInfo picture = atlas.AddPixels("red", 2, 1, red);
  const SpriteInfo star = atlas.Sprite("builtin/star");
  ASSERT_TRUE(picture.found && star.found);

  const auto sent = pictures.TakeBlocks();
  ASSERT_EQ(sent.size(), 2u);  // the white patch, then the picture
  const AtlasPage::Block& b = sent[1];
  EXPECT_EQ(b.width, 2 + AtlasPage::kGap);
  EXPECT_EQ(b.height, 1 + AtlasPage::kGap);
  ASSERT_EQ(b.pixels.size(), static_cast<size_t>(b.width * b.height * 4));
  const auto at = [&](int x, int y) { return std::vector<int>(b.pixels.begin() + (y * b.width + x) * 4, b.pixels.begin() + (y * b.width + x + 1) * 4); };
  EXPECT_EQ(at(1, 1), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(at(2, 1), (std::vector<int>{51, 0, 0, 51}));  // premultiplied
  for (int x = 0; x < b.width; ++x) {
    EXPECT_EQ(at(x, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(at(x, b.height - 1), (std::vector<int>{0, 0, 0, 0}));
  }
  EXPECT_EQ(at(0, 1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(at(b.width - 1, 1), (std::vector<int>{0, 0, 0, 0}));
  // The picture's uvs are the page's: its top left pixel at (x + 1, y + 1) of the block.
  EXPECT_FLOAT_EQ(picture.uvMin.x * 256, static_cast<float>(b.x + 1));
  EXPECT_FLOAT_EQ(picture.uvMax.y * 256, static_cast<float>(b.y + 1));

  const auto fieldBlocks = fields.TakeBlocks();
  ASSERT_EQ(fieldBlocks.size(), 1u);
  EXPECT_GT(fieldBlocks[0].width, SpriteAtlas::kBuiltinSize + AtlasPage::kGap);  // the field runs on past the square
  EXPECT_EQ(fieldBlocks[0].pixels.size(), static_cast<size_t>(fieldBlocks[0].width * fieldBlocks[0].height));

  // Sent once: a second look finds nothing new, and asking again for a sprite draws nothing.
  EXPECT_EQ(atlas.Sprite("builtin/star").uvMin, star.uvMin);
  EXPECT_TRUE(pictures.TakeBlocks().empty());
  EXPECT_TRUE(fields.TakeBlocks().empty());
}

// A page that is full says so with a sprite not found, and sends nothing for it.
TEST(SpriteAtlas, AFullPageShowsNothingAndSendsNothing) {
  AtlasPage pictures(16, 16, 4), fields(64, 64, 1);
  SpriteAtlas atlas(pictures, fields, NoFiles());
  pictures.TakeBlocks();
  const std::vector<std::uint8_t> big(20 * 20 * 4, 255);
  EXPECT_FALSE(atlas.AddPixels("big", 20, 20, big.data()).found);
  EXPECT_FALSE(atlas.Sprite("builtin/circle").found);
  EXPECT_TRUE(pictures.TakeBlocks().empty());
  EXPECT_TRUE(fields.TakeBlocks().empty());
}

}  // namespace
