#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/services/log.h"
#include "sim/event_hash.h"
#include "sim/match_invariants.h"

namespace platform {
class World;
}

namespace quizdown {

class GameManager;
struct Question;
struct RoundResult;

// Watches one match frame by frame, as the sim plays it: keeps a canonical record of each round's events
// (the questions drawn, log lines, analytics events, the result, where the contestants ended up, the
// saved preferences) for its hash, and checks what must hold after every round. The first thing that
// does not hold is kept as `broken`.
class MatchWatch {
 public:
  explicit MatchWatch(platform::World& world) : world_(world) {}

  void BeginMatch();
  // After every frame the sim steps.
  void OnFrame();
  // The sim recorded a settled round.
  void OnRound(const RoundResult& round);
  // The match is over (or ran out of time): the record between the last round and the menu, and the
  // checks on the whole match.
  void EndMatch(bool finished, bool won, int rounds);
  // Every log line while the match runs.
  void OnLog(platform::LogLevel level, const std::string& message);

  struct RoundHash {
    int round = 0;  // 1 for the first
    std::string scene;
    std::uint64_t hash = 0;
  };
  const std::vector<RoundHash>& roundHashes() const { return roundHashes_; }
  // The match's rounds and its tail (what came after the last round), chained.
  std::uint64_t matchHash() const { return matchHash_; }
  // The first invariant that broke, and the round (1 for the first; 0: before or after the rounds).
  const std::optional<std::string>& broken() const { return broken_; }
  int brokenRound() const { return brokenRound_; }
  int roundsSeen() const { return roundsSeen_; }

 private:
  void Break(const std::string& why);
  void StartRoundRecord();
  void WatchQuestionPool(bool multiChoice);
  void WatchAnalytics();
  void AddPrefs(EventHash& record) const;

  platform::World& world_;
  platform::Ref<GameManager> director_;
  EventHash record_;  // the round being played, or the stretch outside rounds
  long frame_ = 0;    // frames since the record began
  int roundsSeen_ = 0;
  int playersLeftShown_ = 0;
  int roundIndex_ = 0;
  bool finalRound_ = false;
  bool inRound_ = false;
  QuestionLedger ledger_;
  std::vector<const Question*> pool_[2];  // the bank's pools as last seen, in their order
  std::uint64_t analyticsSeen_ = 0;  // events recorded before those still to be read
  int victoriesAtStart_ = 0;
  std::vector<RoundHash> roundHashes_;
  std::uint64_t matchHash_ = EventHash::kEmpty;
  std::optional<std::string> broken_;
  int brokenRound_ = 0;
};

}  // namespace quizdown
