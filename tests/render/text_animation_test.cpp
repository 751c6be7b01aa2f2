/*
 * Checks the pose that AnimateLetter returns for an animation, a letter's index and a time. One
 * test follows an entrance from its hidden start to rest; the other samples the looping animations
 * over four time units and bounds how far they stray from rest. Each call passes its own time, so
 * poses can be asked for in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/text_animation.h"

namespace {

using platform::TextAnimation;
using render::AnimateLetter;

TEST(TextAnimation, SlideBringsLettersInOneAfterAnotherAndLeavesThemAtRest) {
  const auto start = AnimateLetter(TextAnimation::Slide, 0, 0);
  EXPECT_FLOAT_EQ(start.alpha, 0);
  EXPECT_GT(start.offset.x, 1);
  // A later letter is still on its way when the first has arrived.
  EXPECT_FLOAT_EQ(AnimateLetter(TextAnimation::Slide, 0, 0.6f).alpha, 1);
  EXPECT_LT(AnimateLetter(TextAnimation::Slide, 8, 0.6f).alpha, 1);
  for (int letter : {0, 3, 12}) {
    const auto rest = AnimateLetter(TextAnimation::Slide, letter, 3);
    EXPECT_FLOAT_EQ(rest.offset.x, 0);
    EXPECT_FLOAT_EQ(rest.offset.y, 0);
    EXPECT_FLOAT_EQ(rest.scale, 1);
    EXPECT_FLOAT_EQ(rest.alpha, 1);
  }
}

TEST(TextAnimation, LoopingAnimationsKeepMovingWithinBounds) {
  for (TextAnimation a : {TextAnimation::Pend, TextAnimation::Bounce, TextAnimation::Swing, TextAnimation::Wave}) {
    SCOPED_TRACE(static_cast<int>(a));
    float spread = 0;
    for (float t = 0; t < 4; t += 0.05f) {
      const auto m = AnimateLetter(a, 2, t);
      EXPECT_LE(std::abs(m.offset.x), 0.5f);
      EXPECT_LE(std::abs(m.offset.y), 0.5f);
      EXPECT_LE(std::abs(m.turnRadians), 0.35f);
      EXPECT_NEAR(m.scale, 1, 0.15f);
      EXPECT_FLOAT_EQ(m.alpha, 1);
      // Movement is judged against the pose 0.2 later. The largest change in height plus turn is
      // kept, so an animation that only bobs or only turns can pass, while a frozen one stays at
      // 0.
      const auto later = AnimateLetter(a, 2, t + 0.2f);
      spread = std::max(spread, std::abs(later.offset.y - m.offset.y) + std::abs(later.turnRadians - m.turnRadians));
    }
    EXPECT_GT(spread, 0.05f);
  }
  // Only the swing turns the word as a whole.
  EXPECT_TRUE(AnimateLetter(TextAnimation::Swing, 0, 1).turnsAsWord);
  EXPECT_FALSE(AnimateLetter(TextAnimation::Pend, 0, 1).turnsAsWord);
  const auto still = AnimateLetter(TextAnimation::None, 4, 2.5f);
  EXPECT_EQ(still.offset, platform::Vec2(0));
  EXPECT_FLOAT_EQ(still.turnRadians, 0);
}

}  // namespace
