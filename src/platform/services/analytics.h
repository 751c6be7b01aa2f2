#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/disk_writer.h"

namespace platform {

class Analytics;

// Progress of one level index: start, complete and fail are reported on it.
class LevelProgress {
 public:
  LevelProgress(Analytics& analytics, int levelIndex) : analytics_(analytics), levelIndex_(levelIndex) {}
  int levelIndex() const { return levelIndex_; }
  void Start();
  void Complete();
  void Fail();

 private:
  Analytics& analytics_;
  int levelIndex_;
};

// Game events for the publisher. One record per level index for the life of the process.
// When a path is set, every event is appended as a JSON line through the disk writer (one of its own when
// none is given), so recording one never waits for the disk. The file is kept under `maxFileBytes`: the
// line that would pass it starts a new file, the old one kept beside it as `<path>.1` (replacing the one
// before), so years of play never fill the phone. Memory holds only the newest events, at most
// kKeptEvents (tests and the sim's watch read them), so a long session stays the same size however many
// matches it plays.
class Analytics {
 public:
  struct Event {
    std::string name;   // "level_start", "level_complete", "level_fail", "banner_loaded"
    int levelIndex = -1;
    std::string text;   // the banner impression
  };
  static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;  // about 8,000 events, some 800 matches
  static constexpr std::size_t kKeptEvents = 256;                // some twenty matches
  explicit Analytics(std::string path = "", std::uintmax_t maxFileBytes = kMaxFileBytes,
                     std::shared_ptr<DiskWriter> writer = nullptr);
  LevelProgress& GetLevel(int levelIndex);
  void BannerLoaded(const std::string& impression);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The newest events, oldest first.
  const std::vector<Event>& events() const { return events_; }
  // Every event recorded so far, the ones no longer kept included.
  std::uint64_t recorded() const { return recorded_; }


 private:
  friend class LevelProgress;
  void Record(Event event);
  void Append(std::string line);
  std::string path_;
  std::uintmax_t maxFileBytes_;
  std::shared_ptr<DiskWriter> writer_;
  bool enabled_ = true;
  std::map<int, std::unique_ptr<LevelProgress>> levels_;
  std::vector<Event> events_;
  std::uint64_t recorded_ = 0;
};

}  // namespace platform
