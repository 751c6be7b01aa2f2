/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * owner.
 */
#include "app/cli/temporary_data_dir.h"

#include <chrono>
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
    // This is true just when the folder is newly made, so a name already taken leads to another
    // attempt.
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

}  // namespace app
