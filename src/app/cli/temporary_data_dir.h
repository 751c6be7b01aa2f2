#pragma once
#include <optional>
#include <string>

#include "app/app_options.h"

namespace app {

// A data folder of its own for a run with a bot, so the bot's choices never reach the player's saved game;
// removed with everything in it when this goes.
class TemporaryDataDir {
 public:
  TemporaryDataDir();
  ~TemporaryDataDir();
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;

  // Empty when no folder could be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The bot's choices (country, quests, coins) go to a profile of its own unless --data-dir names one: with
// a bot and no data folder, points `run` at a new temporary folder kept in `profile` (a scratch folder:
// its writes are not synced). False, with a message printed, when none could be made.
bool GiveBotItsOwnProfile(bool bot, AppOptions& run, std::optional<TemporaryDataDir>& profile);

}  // namespace app
