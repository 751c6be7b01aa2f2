/*
 * Turns level and banner happenings into events that pass through Record, which drops them while
 * disabled. With a path set, an event is also handed to the disk writer as one line of JSON;
 * without one it stays in memory only.
 */
#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/services/log.h"
#include "platform/services/newest_kept.h"
#include "platform/services/save_failure_notice.h"

namespace platform {

void LevelProgress::Start() { analytics_.Record({"level_start", levelIndex_, ""}); }
void LevelProgress::Complete() { analytics_.Record({"level_complete", levelIndex_, ""}); }
void LevelProgress::Fail() { analytics_.Record({"level_fail", levelIndex_, ""}); }

Analytics::Analytics(std::string path, std::uintmax_t maxFileBytes, std::shared_ptr<DiskWriter> writer)
    : path_(std::move(path)), maxFileBytes_(maxFileBytes), writer_(std::move(writer)) {
  // With an empty path the writer may stay null, so Append may be called only when there is a
  // path, as Record ensures.
  if (!path_.empty() && !writer_) writer_ = std::make_shared<DiskWriter>();
}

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
    // Level 0 is written, while the -1 from BannerLoaded leaves the key out.
    if (event.levelIndex >= 0) line["level"] = event.levelIndex;
    if (!event.text.empty()) line["impression"] = event.text;
    // Impressions come from outside: bad UTF-8 is replaced, since dump() would otherwise throw (abort on the web).
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  }
  MakeRoomForOne(events_, kKeptEvents);
  events_.push_back(std::move(event));
  // Counts accepted events, whether or not they are still held in memory.
  ++recorded_;
}

void Analytics::Append(std::string line) {
  // The callback holds its own copy of the path, so it needs nothing from this object when it
  // runs.
  writer_->Append(path_, std::move(line), maxFileBytes_, [path = path_](bool ok, const std::string& error) {
    SaveFailureNotice::Tell(path, ok, error, [&] { return "Analytics event not saved: " + error; });
  });
}

}  // namespace platform
