#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/log_capture.h"

namespace {

using platform::Random;
using platform::ScriptedRandom;

std::vector<int> Ints(Random& r, int count, int lo, int hi) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(r.Range(lo, hi));
  return out;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random a(77), b(77), c(78);
  std::vector<float> floatsA, floatsB;
  for (int i = 0; i < 500; ++i) {
    floatsA.push_back(a.Range(-3.0f, 3.0f));
    floatsB.push_back(b.Range(-3.0f, 3.0f));
  }
  EXPECT_EQ(floatsA, floatsB);
  EXPECT_EQ(Ints(a, 500, 0, 100), Ints(b, 500, 0, 100));
  EXPECT_NE(Ints(b, 50, 0, 1000000), Ints(c, 50, 0, 1000000));

  a.Seed(77);
  Random fresh(77);
  EXPECT_EQ(Ints(a, 100, 0, 100), Ints(fresh, 100, 0, 100));
}

// Pinned draws: the desktop and the web build must agree, and saved seeds must replay the same game.
// The values were checked against an independent PCG32 implementation.
TEST(Random, SequenceIsPinned) {
  Random r(42);
  EXPECT_EQ(Ints(r, 6, 0, 1000), (std::vector<int>{80, 569, 473, 718, 473, 469}));
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.314645737f);
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.0623714365f);
  Random negative(42);
  EXPECT_EQ(Ints(negative, 4, -5, 5), (std::vector<int>{-5, 4, -2, 3}));
}

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndAreEven) {
  Random r(9);
  static constexpr int kDraws = 60000;
  std::array<int, 6> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int v = r.Range(10, 16);
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 16);
    ++counts[static_cast<size_t>(v - 10)];
  }
  // Chi-square with 5 degrees of freedom; 20.5 is exceeded by chance once in a thousand runs.
  double chi = 0;
  for (int c : counts) chi += std::pow(c - kDraws / 6.0, 2) / (kDraws / 6.0);
  EXPECT_LT(chi, 20.5);

  for (int i = 0; i < 1000; ++i) {
    const int v = r.Range(-3, -1);
    ASSERT_TRUE(v == -3 || v == -2) << v;
  }
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
  for (int i = 0; i < 1000; ++i) ASSERT_LT(r.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatDrawsCoverTheRangeEvenly) {
  Random r(3);
  static constexpr int kDraws = 200000;
  std::array<int, 10> bins{};
  float lowest = 10, highest = -10;
  for (int i = 0; i < kDraws; ++i) {
    const float v = r.Range(2.0f, 5.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 5.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    ++bins[std::min<size_t>(9, static_cast<size_t>((v - 2.0f) / 0.3f))];
  }
  EXPECT_LT(lowest, 2.001f);
  EXPECT_GT(highest, 4.999f);
  double chi = 0;  // 9 degrees of freedom; 27.9 is exceeded by chance once in a thousand runs
  for (int b : bins) chi += std::pow(b - kDraws / 10.0, 2) / (kDraws / 10.0);
  EXPECT_LT(chi, 27.9);
}

// A draw of 0 or of 1 is one in 2^24, too rare to meet by sampling; these seeds were searched out because
// their first draw is exactly the lowest and the highest step.
TEST(Random, FloatDrawsIncludeBothEndsExactly) {
  static constexpr std::uint64_t kFirstDrawIsZero = 12242825, kFirstDrawIsOne = 4201671;
  // Ranges where min + (max - min) * 1 rounds past max or short of it.
  const std::pair<float, float> ranges[] = {{0.0f, 1.0f}, {0.7f, 1.9f}, {-0.7f, 0.2f}, {1.3f, 3.6f}, {-5.0f, -1.0f}};
  for (const auto& [lo, hi] : ranges) {
    SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
    Random low(kFirstDrawIsZero), high(kFirstDrawIsOne);
    EXPECT_EQ(low.Range(lo, hi), lo);
    EXPECT_EQ(high.Range(lo, hi), hi);
  }
  Random high(kFirstDrawIsOne);
  EXPECT_EQ(high.Value(), 1.0f);
}

TEST(ScriptedRandom, HandsOutQueuedValuesThenTheSeededSequence) {
  ScriptedRandom scripted(99);
  Random plain(99);
  scripted.QueueInt(4);
  scripted.QueueInt(0);
  scripted.QueueFloat(0.25f);
  EXPECT_EQ(scripted.pendingInts(), 2u);
  EXPECT_EQ(scripted.Range(0, 10), 4);
  EXPECT_FLOAT_EQ(scripted.Range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(scripted.Range(0, 10), 0);
  EXPECT_EQ(scripted.pendingInts(), 0u);
  // Queued values do not use up the seeded sequence.
  EXPECT_EQ(Ints(scripted, 20, 0, 10), Ints(plain, 20, 0, 10));
  EXPECT_EQ(scripted.Value(), plain.Value());
}

TEST(ScriptedRandom, QueuedValueOutsideTheRangeIsReported) {
  testing_support::LogCapture log;
  ScriptedRandom scripted;
  scripted.QueueInt(10);
  EXPECT_EQ(scripted.Range(0, 10), 10);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Scripted draw 10 lies outside [0, 10)"));
}

}  // namespace
