#pragma once
#include <string>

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

}  // namespace app
