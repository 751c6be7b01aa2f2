/*
 * Checks that a haptic reaches both the device callback and the played() record, and that neither
 * gets it while haptics are switched off.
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
  // Kind and flag become one text, so a single comparison covers them and the order.
  haptics.SetDevice([&](HapticKind kind, bool vibrate) {
    device.push_back(std::string(platform::HapticKindName(kind)) + (vibrate ? "+vibrate" : ""));
  });
  haptics.Play(HapticKind::Success);
  haptics.Play(HapticKind::HeavyImpact, true);
  EXPECT_EQ(device, (std::vector<std::string>{"Success", "HeavyImpact+vibrate"}));
  ASSERT_EQ(haptics.played().size(), 2u);
  EXPECT_EQ(haptics.played()[1].kind, HapticKind::HeavyImpact);
  EXPECT_TRUE(haptics.played()[1].fallbackVibrate);

  haptics.ClearPlayed();
  device.clear();
  haptics.SetEnabled(false);
  haptics.Play(HapticKind::Failure);
  haptics.Play(HapticKind::Selection, true);
  EXPECT_TRUE(device.empty());
  EXPECT_TRUE(haptics.played().empty());

  haptics.SetEnabled(true);
  // The two plays made while switched off were dropped, not queued, so only this one arrives.
  haptics.Play(HapticKind::Warning);
  EXPECT_EQ(device, (std::vector<std::string>{"Warning"}));
}

}  // namespace
