#include <gtest/gtest.h>

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/box_overlap_memo.h"

namespace {

using platform::BoxContact;
using platform::Mat4;
using platform::OrientedBox;
using platform::Vec3;

OrientedBox Box(Vec3 at, float yawDegrees, Vec3 size) {
  const Mat4 m = glm::rotate(glm::translate(Mat4(1), at), glm::radians(yawDegrees), Vec3(0, 1, 0));
  return platform::MakeOrientedBox(m, Vec3(0), size);
}

bool SameContact(const BoxContact& x, const BoxContact& y) {
  return std::memcmp(&x.normal, &y.normal, sizeof x.normal) == 0 && std::memcmp(&x.depth, &y.depth, sizeof x.depth) == 0;
}

// Asked again and again, as a physics step does, the memo answers exactly what the test itself would:
// for a turned runner standing still on a floor (asked the same boxes), walking off it, crossing another
// pair that shares its slot, with and without a margin; the contact is left alone when there is none.
TEST(BoxOverlapMemo, AnswersAsTheTestDoesWhileBoxesStayOrMove) {
  platform::BoxOverlapMemo memo;
  const OrientedBox floor = Box({0, -0.5f, 0}, 0, {10, 1, 10});
  const OrientedBox wall = Box({3, 1, 0}, 30, {0.5f, 2, 6});
  struct Ask {
    float x, y, yaw, margin;
    bool withWall;
  };
  constexpr float kStand = 0.45f, kHover = 0.503f;  // sunk into the floor; just above it, within the margin
  const Ask asks[] = {{0, kStand, 20, 0, false},      {0, kStand, 20, 0, false},       {0, kHover, 20, 0.005f, false},
                      {0, kHover, 20, 0, false},      {0, kHover, 20, 0.005f, false},  {0, kStand, 20, 0, false},
                      {2.6f, kStand, 20, 0, true},    {2.6f, kStand, 45, 0, true},     {0, kStand, 25, 0, false},
                      {6, kStand, 25, 0, false},      {6, kStand, 25, 0, false},       {20, kStand, 25, 0.005f, false},
                      {0, kStand, 20, 0, false},      {2.6f, kStand, 45, 0.005f, true}};
  for (const Ask& ask : asks) {
    const OrientedBox runner = Box({ask.x, ask.y, 0}, ask.yaw, {0.8f, 1.0f, 0.8f});
    const OrientedBox& other = ask.withWall ? wall : floor;
    const uint32_t otherSerial = ask.withWall ? 3 : 2;
    BoxContact expected{Vec3(7), 7}, got{Vec3(7), 7};
    const bool overlap = platform::BoxesOverlap(runner, other, ask.margin, &expected);
    EXPECT_EQ(memo.Overlap(1, otherSerial, runner, other, ask.margin, &got), overlap) << ask.x << " " << ask.y << " " << ask.yaw;
    EXPECT_TRUE(SameContact(got, expected)) << ask.x << " " << ask.y << " " << ask.yaw;
    EXPECT_EQ(memo.Overlap(1, otherSerial, runner, other, ask.margin, nullptr), overlap);
    // The same boxes in the other order are another question, with the normal the other way.
    BoxContact flipped{}, flippedExpected{};
    EXPECT_EQ(memo.Overlap(otherSerial, 1, other, runner, ask.margin, &flipped),
              platform::BoxesOverlap(other, runner, ask.margin, &flippedExpected));
    EXPECT_TRUE(SameContact(flipped, flippedExpected));
  }
}

}  // namespace
