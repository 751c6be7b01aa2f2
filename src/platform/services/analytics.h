#pragma once
#include <map>
#include <memory>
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
// Every event is kept in memory (tests read it) and, when a path is set, appended as a JSON line.
class Analytics {
 public:
  struct Event {
    std::string name;   // "level_start", "level_complete", "level_fail", "banner_loaded"
    int levelIndex = -1;
    std::string text;   // the banner impression
  };
  explicit Analytics(std::string path = "") : path_(std::move(path)) {}
  LevelProgress& GetLevel(int levelIndex);
  void BannerLoaded(const std::string& impression);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const std::vector<Event>& events() const { return events_; }

 private:
  friend class LevelProgress;
  void Record(Event event);
  std::string path_;
  std::string lastFailure_;
  bool enabled_ = true;
  std::map<int, std::unique_ptr<LevelProgress>> levels_;
  std::vector<Event> events_;
};

}  // namespace platform
