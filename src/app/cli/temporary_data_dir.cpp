/*
 * Makes a uniquely named folder under the system's temporary directory and hands it to a bot run
 * that names no data folder of its own.
 */
#include "app/cli/temporary_data_dir.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace app {

TemporaryDataDir::TemporaryDataDir() {
  std::error_code error;
  const auto base = std::filesystem::temp_directory_path(error);
  if (error) return;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto dir = base / ("quizdown-bot-" + std::to_string(stamp) + "-" + std::to_string(attempt));
    // A name already taken returns false, and the next attempt tries another suffix. path_ is set
    // only for a folder this object created, so the destructor's remove_all never touches one that
    // was there before.
    if (std::filesystem::create_directory(dir, error)) {
      path_ = dir.string();
      return;
    }
  }
}

TemporaryDataDir::~TemporaryDataDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool GiveBotItsOwnProfile(bool bot, AppOptions& run, std::optional<TemporaryDataDir>& profile) {
  if (!bot || !run.dataDir.empty()) return true;
  profile.emplace();
  if (profile->path().empty()) {
    std::fprintf(stderr, "quizdown: no temporary data folder for the bot could be made; give one with --data-dir\n");
    return false;
  }
  run.dataDir = profile->path();
  run.scratchDataDir = true;
  return true;
}

}  // namespace app
