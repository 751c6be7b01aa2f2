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

}  // namespace quizdown
