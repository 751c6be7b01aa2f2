#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/quad_batches.h"

namespace {

using render::BatchQuads;
using render::Quad;

// A quad over the canvas rect [x0, x1] x [y0, y1]; its kind in `mode`, its place in the input in `param`.
Quad Box(float x0, float y0, float x1, float y1, int kind, int index) {
  Quad q;
  const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  for (int k = 0; k < 4; ++k) {
    q[static_cast<size_t>(k)].x = xs[k];
    q[static_cast<size_t>(k)].y = ys[k];
    q[static_cast<size_t>(k)].mode = static_cast<float>(kind);
    q[static_cast<size_t>(k)].param = static_cast<float>(index);
  }
  return q;
}

int KindOf(const Quad& q) { return static_cast<int>(q[0].mode); }

bool Overlap(const Quad& a, const Quad& b) { return a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y; }

TEST(BatchQuads, PanelsAcrossTheScreenShareOneDrawWhateverLiesBetweenThem) {
  // A menu's shape: a panel with its caption at the top, one at the bottom, one between them; each
  // caption lies only on its own panel. Panels and captions take one draw each, in that order.
  std::vector<Quad> quads = {Box(0, 900, 500, 1000, 0, 0),  Box(50, 920, 450, 980, 1, 1),  Box(0, 0, 500, 100, 0, 2),
                             Box(50, 20, 450, 80, 1, 3),     Box(0, 400, 500, 500, 0, 4),  Box(50, 420, 450, 480, 1, 5)};
  const auto batches = BatchQuads(quads, 0, quads.size(), KindOf);
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].kind, 0);
  EXPECT_EQ(batches[0].count, 3u);
  EXPECT_EQ(batches[1].kind, 1);

  // A panel over a caption must come after it, however far the group it could join reaches.
  quads = {Box(0, 0, 100, 100, 0, 0), Box(10, 10, 90, 90, 1, 1), Box(20, 20, 80, 80, 0, 2)};
  EXPECT_EQ(BatchQuads(quads, 0, quads.size(), KindOf).size(), 3u);
}

TEST(BatchQuads, OverlappingQuadsKeepTheirOrder) {
  // Many random quads of three kinds: whatever the batching moves, any two that overlap are drawn in
  // the order they came, so the picture is the same.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(0, 1000), size(10, 300);
  std::uniform_int_distribution<int> kind(0, 2);
  std::vector<Quad> quads;
  for (int i = 0; i < 300; ++i) {
    const float x = at(random), y = at(random);
    quads.push_back(Box(x, y, x + size(random), y + size(random), kind(random), i));
  }
  const std::vector<Quad> input = quads;
  const auto batches = BatchQuads(quads, 0, quads.size(), KindOf);
  std::vector<int> position(input.size());
  for (size_t i = 0; i < quads.size(); ++i) position[static_cast<size_t>(quads[i][0].param)] = static_cast<int>(i);
  for (size_t a = 0; a < input.size(); ++a)
    for (size_t b = a + 1; b < input.size(); ++b)
      if (Overlap(input[a], input[b])) ASSERT_LT(position[a], position[b]) << a << " and " << b;
  size_t covered = 0;
  for (const auto& batch : batches) {
    EXPECT_EQ(batch.first, covered);
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) EXPECT_EQ(KindOf(quads[i]), batch.kind);
    covered += batch.count;
  }
  EXPECT_EQ(covered, quads.size());
  EXPECT_LT(batches.size(), quads.size() / 2);  // and it does batch
}

}  // namespace
