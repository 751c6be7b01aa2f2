/*
 * Checks that platform::Haptics hands its requests to the device callback while switched on, drops
 * them while off, and bounds its own record of what was played. Each test installs a callback with
 * SetDevice that writes into a local, then compares that local with played(), so delivery and
 * record are judged apart.
 */
#include "platform/services/haptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::HapticKind;
using platform::Haptics;

TEST(Haptics, PlaysOnTheDeviceUnlessSwitchedOff) {
  Haptics haptics;
  std::vector<std::string> device;
  haptics.SetDevice([&](HapticKind kind, bool vibrate) {
    device.push_back(std::string(platform::HapticKindName(kind)) + (vibrate ? "+vibrate" : ""));
  });
  haptics.Play(HapticKind::Success);
  haptics.Play(HapticKind::HeavyImpact, true);
  EXPECT_EQ(device, (std::vector<std::string>{"Success", "HeavyImpact+vibrate"}));
  ASSERT_EQ(haptics.played().size(), 2u);
  EXPECT_EQ(haptics.played()[1].kind, HapticKind::HeavyImpact);
  EXPECT_TRUE(haptics.played()[1].fallbackVibrate);

  // Both records are emptied first, so anything found in them below can only come from the two
  // requests made while switched off.
  haptics.ClearPlayed();
  device.clear();
  haptics.SetEnabled(false);
  haptics.Play(HapticKind::Failure);
  haptics.Play(HapticKind::Selection, true);
  EXPECT_TRUE(device.empty());
  EXPECT_TRUE(haptics.played().empty());

  haptics.SetEnabled(true);
  haptics.Play(HapticKind::Warning);
  EXPECT_EQ(device, (std::vector<std::string>{"Warning"}));
}

// A long session (the wind-up dial asks for hundreds a match) keeps only the newest requests in memory;
// the device still plays every one.
TEST(Haptics, MemoryKeepsOnlyTheNewestRequests) {
  Haptics haptics;
  std::size_t onDevice = 0;
  haptics.SetDevice([&](HapticKind, bool) { ++onDevice; });
  // Enough requests to pass the limit several times over. Only the last one, i = kRequests - 1,
  // asks for vibration, which is how back() is recognised as the newest.
  constexpr std::size_t kRequests = 3 * Haptics::kKeptRequests + 1;
  for (std::size_t i = 0; i < kRequests; ++i)
    haptics.Play(i % 2 ? HapticKind::Selection : HapticKind::Success, i + 1 == kRequests);
  EXPECT_EQ(onDevice, kRequests);
  EXPECT_LE(haptics.played().size(), Haptics::kKeptRequests);
  // The lower bound leaves room for trimming in batches, down to half the limit, and not just one
  // request at a time.
  EXPECT_GE(haptics.played().size(), Haptics::kKeptRequests / 2);
  EXPECT_TRUE(haptics.played().back().fallbackVibrate) << "the newest is kept";
}

}  // namespace
