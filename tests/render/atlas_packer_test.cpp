/*
 * Fills an atlas with mixed rectangles until one is refused, then checks that every placed one
 * lies inside and keeps its distance from the others.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/atlas_packer.h"

namespace {

struct Placed {
  int x, y, w, h;
};

// The comparisons are strict, so boxes exactly the gap apart do not overlap. With a gap of 1, a
// box ending at 10 clashes with one starting at 10 but not with one starting at 11.
bool Overlap(const Placed& a, const Placed& b, int gap) {
  return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

TEST(AtlasPacker, PlacesItemsApartInsideUntilFull) {
  render::AtlasPacker packer(256, 256, 2);
  std::vector<Placed> placed;
  // Mixed sizes, as flags, icons and letters come.
  const int sizes[][2] = {{100, 67}, {30, 40}, {64, 64}, {12, 80}, {90, 20}, {45, 45}, {200, 30}, {7, 7}};
  // Forty items would need 114150 pixels and the atlas has 65536, so a refusal must end the loop
  // early.
  for (int round = 0; round < 40; ++round) {
    const auto& s = sizes[round % 8];
    const auto place = packer.Add(s[0], s[1]);
    if (!place) break;
    placed.push_back({place->x, place->y, s[0], s[1]});
  }
  ASSERT_GT(placed.size(), 10u);
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].x, 0);
    EXPECT_GE(placed[i].y, 0);
    EXPECT_LE(placed[i].x + placed[i].w, 256);
    EXPECT_LE(placed[i].y + placed[i].h, 256);
    for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Overlap(placed[i], placed[j], 1)) << i << " and " << j;
  }
  // Once full, nothing more fits, and what cannot fit at all is refused.
  EXPECT_FALSE(packer.Add(250, 250));
  EXPECT_FALSE(render::AtlasPacker(64, 64).Add(65, 10));
  EXPECT_FALSE(render::AtlasPacker(64, 64).Add(0, 10));
}

}  // namespace
