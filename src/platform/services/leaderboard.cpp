/*
 * Keeps one best score per leaderboard id in memory, backed by a JSON file that is loaded once at
 * construction and rewritten whole after each accepted report. Loading can turn saving off, and
 * every save checks that flag, so a file that could not be read is not overwritten. A report is
 * accepted only after sign-in.
 */
#include "platform/services/leaderboard.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/services/damaged_file.h"
#include "platform/services/file_system.h"
#include "platform/services/log.h"
#include "platform/services/save_failure_notice.h"

namespace platform {
namespace {

constexpr size_t kShownCharacters = 40;  // of an id or a value in a warning
constexpr int kMostWarnings = 10;        // dropped scores told one by one; the rest are counted

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::string path, bool saving, std::shared_ptr<DiskWriter> writer)
    : path_(std::move(path)), saving_(saving), writer_(std::move(writer)) {
  if (path_.empty()) return;
  // With an empty path there may be no writer at all, so Save() must test the path before using
  // it.
  if (!writer_) writer_ = std::make_shared<DiskWriter>();
  Load();
}

void LocalLeaderboard::Load() {
  if (saving_) RemoveStaleTemporaryFiles(path_);
  std::string error;
  const std::string target = WriteTarget(path_, &error);
  // There is no resolved target in a loop, so the link itself is set aside.
  if (target.empty()) return SetAside(path_, "it is a loop of links, not a file");
  const FileRead read = ReadFile(target, kMostBytes);
  switch (read.status) {
    case FileRead::Status::Missing:
      return;
    case FileRead::Status::Unreadable:
      saving_ = false;  // the scores in it may be fine: never write over what could not be read
      Log::Warning("Leaderboard file " + path_ + " cannot be read (" + read.reason +
                   "); scores are not saved this session, and the file is left as it is.");
      return;
    case FileRead::Status::NotAFile:
      return SetAside(path_, read.reason);
    case FileRead::Status::TooLarge:
      // From here on the resolved target is moved, not path_, which may be a link to it.
      return SetAside(target, read.reason);
    case FileRead::Status::Read:
      break;
  }
  // The false turns parse exceptions off; bad text yields a discarded value instead.
  const auto data = nlohmann::json::parse(read.text, nullptr, false);
  if (data.is_discarded()) return SetAside(target, read.text.empty() ? "the file is empty" : "not valid JSON");
  // For data that is not an object, end() stands in for "not found", so one test below covers both
  // cases.
  const auto scores = data.is_object() ? data.find("scores") : data.end();
  if (scores == data.end() || !scores->is_object()) return SetAside(target, "no \"scores\" object");
  int dropped = 0;
  for (auto& [id, score] : scores->items()) {
    // A whole number beyond 64 bits reads as unsigned and would wrap.
    if (score.is_number_integer() && !(score.is_number_unsigned() && score.get<std::uint64_t>() > INT64_MAX)) {
      // Keys of a parsed object are unique, so no search for an earlier entry is needed.
      scores_.emplace_back(id, score.get<std::int64_t>());
    } else if (++dropped <= kMostWarnings) {
      Log::Warning("Leaderboard file " + path_ + ": the score of \"" + id.substr(0, kShownCharacters) + "\" is " +
                   (score.is_string() ? "text" : score.dump().substr(0, kShownCharacters)) +
                   ", not a whole number; it is dropped and the others are kept.");
    }
  }
  // With 13 bad scores, ten are named above and this line reports 3 more.
  if (dropped > kMostWarnings)
    Log::Warning("Leaderboard file " + path_ + ": " + std::to_string(dropped - kMostWarnings) + " more scores are dropped.");
}

void LocalLeaderboard::SetAside(const std::string& file, const std::string& reason) {
  std::string aside;
  std::string error;
  // Without saving, the damaged file stays where it is and only the warning is given.
  if (!saving_) {
    Log::Warning("Leaderboard file " + path_ + " is damaged (" + reason + "); starting with no scores.");
  } else if (DamagedFiles::MoveAside(file, aside, error)) {
    Log::Warning("Leaderboard file " + path_ + " is damaged (" + reason + "); moved it to " + aside +
                 " and starting with no scores.");
  } else {
    Log::Warning("Leaderboard file " + path_ + " is damaged (" + reason + ") and could not be moved to " + aside +
                 " (" + error + "); starting with no scores.");
  }
}

void LocalLeaderboard::SignIn(std::function<void(bool)> done) {
  signedIn_ = true;  // the local profile is always there
  if (done) done(true);
}

// A lower score changes nothing but still succeeds: with 120 stored, a report of 90 keeps 120,
// saves and calls done(true).
void LocalLeaderboard::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
  if (!signedIn_) {
    if (done) done(false);
    return;
  }
  bool found = false;
  for (auto& [id, best] : scores_)
    if (id == leaderboardId) {
      found = true;
      if (score > best) best = score;
    }
  // A first score is stored whatever its value, even zero or below.
  if (!found) scores_.emplace_back(leaderboardId, score);
  Save();
  // True means the score was taken into memory; a failed write is told separately by the callback
  // in Save().
  if (done) done(true);
}

// Yields at most one entry, under the profile's current name and country, and none for an id
// without a score.
std::vector<Leaderboard::Entry> LocalLeaderboard::Entries(const std::string& leaderboardId) const {
  std::vector<Entry> out;
  for (auto& [id, best] : scores_)
    if (id == leaderboardId) out.push_back({playerName_, countryId_, best});
  return out;
}

void LocalLeaderboard::SetLocalProfile(const std::string& playerName, const std::string& countryId) {
  playerName_ = playerName;
  countryId_ = countryId;
}

void LocalLeaderboard::Save() const {
  if (path_.empty() || !saving_) return;
  nlohmann::json data = {{"scores", nlohmann::json::object()}};
  for (auto& [id, best] : scores_) data["scores"][id] = best;
  // Bad UTF-8 in an id is replaced rather than making dump() throw.
  const std::string text = data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // The callback holds its own copy of the path and not this object, so it does not depend on the
  // leaderboard still existing when the write ends.
  writer_->Replace(path_, text, [path = path_](bool ok, const std::string& error) {
    SaveFailureNotice::Tell(path, ok, error, [&] { return "Leaderboard not saved: " + error + "; scores are kept for this session only"; });
  });
}

}  // namespace platform
