#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "render/atlas_page.h"
#include "render/glyph_atlas.h"
#include "render/sprite_atlas.h"

namespace {

using render::AtlasPage;
using render::SpriteAtlas;
using render::SpriteInfo;

// The atlas alpha at pixel (x, y) of a sprite, row 0 at its top.
int AlphaAt(AtlasPage& page, const SpriteInfo& s, int x, int y) {
  const int left = static_cast<int>(std::lround(s.uvMin.x * AtlasPage::kSize));
  const int top = static_cast<int>(std::lround(s.uvMax.y * AtlasPage::kSize));
  return page.Pixel(left + x, top + y)[3];
}

TEST(SpriteAtlas, BuiltInIconsAreDistanceFieldsOfTheirShapes) {
  AtlasPage page;
  SpriteAtlas atlas(page, [](const std::string&) { return std::optional<std::string>{}; });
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
    EXPECT_NEAR(AlphaAt(page, circle, x, row), expected, 1.5f);
  }
  EXPECT_EQ(AlphaAt(page, circle, n / 2, row), 255);  // deep inside
  EXPECT_EQ(AlphaAt(page, circle, 0, 0), 0);          // far outside
}

}  // namespace
