/*
 * Steps an otherwise untouched world three frames and checks its count.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

TEST(Smoke, WorldSteps) {
  testing_support::TestWorld w;
  w.Step(3);
  EXPECT_EQ(w->time().frameCount, 3);
}
