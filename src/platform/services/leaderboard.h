#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/disk_writer.h"

namespace platform {

// Social leaderboard: sign-in, score posting and a view. Completion callbacks arrive on the main loop.
class Leaderboard {
 public:
  struct Entry {
    std::string playerName;
    std::string countryId;
    std::int64_t score = 0;
  };
  virtual ~Leaderboard() = default;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool success)> done) = 0;
  // Asks the game to show the leaderboard view; the menu draws it from Entries().
  virtual void ShowView() = 0;
  virtual bool IsViewRequested() const = 0;
  virtual void CloseView() = 0;
  virtual std::vector<Entry> Entries(const std::string& leaderboardId) const = 0;
  // Name and country shown for the local profile.
  virtual void SetLocalProfile(const std::string& playerName, const std::string& countryId) = 0;
};

// The local profile's best scores, kept in a JSON file in the data folder (empty path: memory only), read
// and written as the preferences are: a score that is not a whole number is dropped with a warning and the
// rest kept; a file that is no scores document, too large or not a regular file is set aside as
// <path>.damaged-<n>; a file that cannot be read is left alone and scores are not saved, as when `saving`
// is false (another process holds the data folder). Writes go through the disk writer (one of its own
// when none is given), so posting a score never waits for the disk.
class LocalLeaderboard : public Leaderboard {
 public:
  static constexpr size_t kMostBytes = 1 << 20;

  explicit LocalLeaderboard(std::string path = "", bool saving = true, std::shared_ptr<DiskWriter> writer = nullptr);
  void SignIn(std::function<void(bool)> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void ShowView() override { viewRequested_ = true; }
  bool IsViewRequested() const override { return viewRequested_; }
  void CloseView() override { viewRequested_ = false; }
  std::vector<Entry> Entries(const std::string& leaderboardId) const override;
  void SetLocalProfile(const std::string& playerName, const std::string& countryId) override;
  bool saving() const { return saving_; }

 private:
  void Load();
  void SetAside(const std::string& file, const std::string& reason);
  void Save() const;
  std::string path_;
  bool saving_ = true;
  std::shared_ptr<DiskWriter> writer_;
  bool signedIn_ = false;
  bool viewRequested_ = false;
  std::string playerName_, countryId_;
  std::vector<std::pair<std::string, std::int64_t>> scores_;  // leaderboard id, best score
};

}  // namespace platform
