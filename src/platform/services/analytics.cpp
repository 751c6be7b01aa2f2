#include "platform/services/analytics.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "platform/services/log.h"
#include "platform/services/save_failure_notice.h"

namespace platform {

void LevelProgress::Start() { analytics_.Record({"level_start", levelIndex_, ""}); }
void LevelProgress::Complete() { analytics_.Record({"level_complete", levelIndex_, ""}); }
void LevelProgress::Fail() { analytics_.Record({"level_fail", levelIndex_, ""}); }

LevelProgress& Analytics::GetLevel(int levelIndex) {
  auto& slot = levels_[levelIndex];
  if (!slot) slot = std::make_unique<LevelProgress>(*this, levelIndex);
  return *slot;
}

void Analytics::BannerLoaded(const std::string& impression) { Record({"banner_loaded", -1, impression}); }

void Analytics::Record(Event event) {
  if (!enabled_) return;
  if (!path_.empty()) {
    nlohmann::json line = {{"event", event.name}};
    if (event.levelIndex >= 0) line["level"] = event.levelIndex;
    if (!event.text.empty()) line["impression"] = event.text;
    // Impressions come from outside: bad UTF-8 is replaced, since dump() would otherwise throw (abort on the web).
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  }
  events_.push_back(std::move(event));
}

void Analytics::Append(const std::string& line) {
  if (folderCheck_ && !folderCheck_()) return;
  if (!fileBytes_) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path_, missing);
    fileBytes_ = missing ? 0 : size;
  }
  std::string error;
  if (*fileBytes_ > 0 && *fileBytes_ + line.size() > maxFileBytes_) {
    if (!RenameFile(path_, path_ + ".1", &error)) return Warn(error);
    fileBytes_ = 0;
  }
  if (!AppendToFile(path_, line, &error)) return Warn(error);
  *fileBytes_ += line.size();
  SaveFailureNotice::Saved(path_);
}

void Analytics::Warn(const std::string& error) {
  if (SaveFailureNotice::IsNew(path_, error)) Log::Warning("Analytics event not saved: " + error + kToldOnce);
}

}  // namespace platform
