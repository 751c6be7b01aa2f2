#include "platform/services/leaderboard.h"

#include <nlohmann/json.hpp>

#include "platform/services/file_system.h"
#include "platform/services/log.h"

namespace platform {

LocalLeaderboard::LocalLeaderboard(std::string path) : path_(std::move(path)) {
  if (path_.empty() || !FileExists(path_)) return;
  const auto text = ReadWholeFile(path_);
  const auto data = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!data.is_object() || !data.contains("scores") || !data["scores"].is_object()) {
    Log::Warning("Leaderboard file " + path_ + " is unreadable; starting with no scores.");
    return;
  }
  for (auto& [id, score] : data["scores"].items())
    if (score.is_number_integer()) scores_.emplace_back(id, score.get<std::int64_t>());
}

void LocalLeaderboard::SignIn(std::function<void(bool)> done) {
  signedIn_ = true;  // the local profile is always there
  if (done) done(true);
}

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
  if (!found) scores_.emplace_back(leaderboardId, score);
  Save();
  if (done) done(true);
}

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
  if (path_.empty()) return;
  nlohmann::json data = {{"scores", nlohmann::json::object()}};
  for (auto& [id, best] : scores_) data["scores"][id] = best;
  // Bad UTF-8 in an id is replaced rather than making dump() throw.
  const std::string text = data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (!WriteWholeFileAtomic(path_, text, &error)) Log::Warning("Leaderboard not saved: " + error);
}

}  // namespace platform
