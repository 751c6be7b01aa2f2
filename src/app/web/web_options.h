#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the page's address asks of the game: ?bot-skill=1&seed=7&scene=Dash%203Q&verbose. The same
// meanings as the desktop program's options of those names.
struct WebOptions {
  std::optional<double> botSkill;  // set: a bot plays the player's part, taking the right door with this chance
  std::uint64_t seed = 0;          // 0: seeded from the clock
  std::string scene;               // empty: the start scene
  bool verbose = false;
  // One line per part of the address that was not understood; those parts are left out.
  std::vector<std::string> problems;
};

// `query` is the address's search part, with or without its leading '?'.
WebOptions ParseWebQuery(const std::string& query);

}  // namespace app
