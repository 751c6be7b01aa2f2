#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/desktop/frame_statistics.h"

namespace {

TEST(FrameStatistics, SummarisesFramesAsTheStatsLine) {
  app::FrameStatistics stats;
  EXPECT_EQ(stats.Summary(1), "frames: fps=0.0 mean_ms=0.00 p99_ms=0.00 draws=0.0");
  // 99 quick frames and one slow one: the slow one is beyond the 99th percentile.
  for (int i = 0; i < 99; ++i) stats.Add(0.010, 40);
  stats.Add(0.050, 60);
  EXPECT_DOUBLE_EQ(stats.PercentileMilliseconds(99), 10);
  EXPECT_DOUBLE_EQ(stats.PercentileMilliseconds(100), 50);
  EXPECT_NEAR(stats.MeanMilliseconds(), 10.4, 1e-9);
  EXPECT_DOUBLE_EQ(stats.MeanDrawCalls(), 40.2);
  EXPECT_EQ(stats.Summary(2), "frames: fps=50.0 mean_ms=10.40 p99_ms=10.00 draws=40.2");
  // Two slow ones in a hundred and one: the 99th percentile is slow.
  stats.Add(0.040, 40);
  EXPECT_DOUBLE_EQ(stats.PercentileMilliseconds(99), 40);
}

}  // namespace
