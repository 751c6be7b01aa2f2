#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
// Every event is kept in memory (tests read it) and, when a path is set, appended as a JSON line. The file
// is kept under `maxFileBytes`: the line that would pass it starts a new file, the old one kept beside it
// as `<path>.1` (replacing the one before), so years of play never fill the phone.
class Analytics {
 public:
  struct Event {
    std::string name;   // "level_start", "level_complete", "level_fail", "banner_loaded"
    int levelIndex = -1;
    std::string text;   // the banner impression
  };
  static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;  // about 8,000 events, some 800 matches
  explicit Analytics(std::string path = "", std::uintmax_t maxFileBytes = kMaxFileBytes)
      : path_(std::move(path)), maxFileBytes_(maxFileBytes) {}
  LevelProgress& GetLevel(int levelIndex);
  void BannerLoaded(const std::string& impression);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const std::vector<Event>& events() const { return events_; }

  // Asked before every write: false means the data folder is no longer this process's (see
  // DataFolderLock::Keep), and nothing is written.
  void SetFolderCheck(std::function<bool()> check) { folderCheck_ = std::move(check); }

 private:
  friend class LevelProgress;
  void Record(Event event);
  void Append(const std::string& line);
  void Warn(const std::string& error);
  std::string path_;
  std::function<bool()> folderCheck_;
  std::uintmax_t maxFileBytes_;
  std::optional<std::uintmax_t> fileBytes_;  // the file's size, read at the first event
  bool enabled_ = true;
  std::map<int, std::unique_ptr<LevelProgress>> levels_;
  std::vector<Event> events_;
};

}  // namespace platform
