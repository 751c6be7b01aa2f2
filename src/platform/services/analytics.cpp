#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "platform/services/log.h"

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
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (AppendToFile(path_, text, &error)) {
      lastFailure_.clear();
    } else if (error != lastFailure_) {
      // A file that cannot take events fails the same way for every event: told once per reason.
      lastFailure_ = error;
      Log::Warning("Analytics event not saved: " + error);
    }
  }
  events_.push_back(std::move(event));
}

}  // namespace platform
