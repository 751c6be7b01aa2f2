#pragma once
#include <string>

namespace quizdown {

// One row of the country table: loaded from content, chosen by the player, drawn for opponents.
struct Country {
  std::string id;          // stored as the player's choice; compared exactly
  std::string flagSprite;  // content name of the flag shown on nameplates, the menu and the scoreboard
  std::string name;        // display name, for the selector
  std::string flagLarge;   // content name of a larger picture of the same flag
};

// The largest flag pictures, in pixels a side. A flag is drawn at most 200 x 126 canvas units (the menu's
// own flag) and mostly far smaller, and the selector puts all of them on the one atlas page the letters
// and icons share: the shipped flags are 100 px wide, the larger pictures 250 px (not drawn yet).
inline constexpr int kMaxFlagSide = 128;
inline constexpr int kMaxLargeFlagSide = 512;

}  // namespace quizdown
