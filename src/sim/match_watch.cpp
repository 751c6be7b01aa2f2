/*
 * Boils one match down to chained hashes and at most one reason why it went wrong. Log lines and
 * settled rounds are told to it; new rounds, drawn questions and analytics events are found by
 * comparing the game with what was last seen. Events gather in record_, which is closed and
 * chained into matchHash_ when a round starts, when it is settled and when the match ends.
 * BeginMatch must come first, as the comparisons start from its snapshots.
 */
#include "sim/match_watch.h"

#include <algorithm>

#include "match/game_manager.h"
#include "match/level_kind.h"
#include "match/level_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/preference_store.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "sim/expected_log.h"
#include "sim/sim_runner.h"
#include "state/dip.h"

namespace quizdown {

namespace {

const QuestionList& Pool(bool multiChoice) {
  return multiChoice ? QuestionManager::availableQuestions_mc : QuestionManager::availableQuestions_fe;
}

// Plain pointers, which keep nothing alive: WatchQuestionPool reads a question's text through them
// after it has left the pool, so questions must outlive their place in it.
void Snapshot(const QuestionList& pool, std::vector<const Question*>& into) {
  into.clear();
  for (const QuestionRef& q : pool) into.push_back(q.get());
}

void AddPosition(EventHash& record, const platform::Vec3& p) {
  record.AddMetres(p.x).AddMetres(p.y).AddMetres(p.z);
}

}  // namespace

void MatchWatch::BeginMatch() {
  // Forgotten so that the first GameManager seen in this match starts a round.
  director_.Reset();
  record_ = EventHash();
  record_.Add("match");
  frame_ = 0;
  roundsSeen_ = 0;
  inRound_ = false;
  ledger_.Clear();
  Snapshot(Pool(true), pool_[1]);
  Snapshot(Pool(false), pool_[0]);
  analyticsSeen_ = world_.analytics().recorded();
  victoriesAtStart_ = DIP::Stats::totalMatchVictories;
  roundHashes_.clear();
  matchHash_ = EventHash::kEmpty;
  broken_.reset();
  brokenRound_ = 0;
}

// Later reasons are dropped. The round noted is the last one started, so 0 until one has.
void MatchWatch::Break(const std::string& why) {
  if (broken_) return;
  broken_ = why;
  brokenRound_ = roundsSeen_;
}

void MatchWatch::StartRoundRecord() {
  matchHash_ = EventHash::Chain(matchHash_, record_.value());  // what came before the round
  record_ = EventHash();
  frame_ = 0;
  ++roundsSeen_;
  inRound_ = true;
  roundIndex_ = LevelManager::CurrentRoundIndex;
  finalRound_ = LevelManager::IsFinalRound;
  playersLeftShown_ = LevelManager::PlayersLeft;
  record_.Add("round").Add(roundIndex_).Add(world_.sceneName()).Add(playersLeftShown_).Add(finalRound_ ? 1 : 0);
  // The index counts from 0: in the third round roundsSeen_ is 3 and the index must be 2.
  if (roundIndex_ != roundsSeen_ - 1)
    Break("round " + std::to_string(roundsSeen_) + " of the match has the round index " + std::to_string(roundIndex_));
}

void MatchWatch::OnFrame() {
  ++frame_;
  GameManager* director = GameManager::Instance.Get();
  if (director && director != director_.Get()) {
    // Done before StartRoundRecord raises the count, so the reason names the round left unsettled.
    if (inRound_) Break("round " + std::to_string(roundsSeen_) + " gave way to the next without being settled");
    director_ = director;
    StartRoundRecord();
  }
  // Comes after the round change, so what is found in a round's first frame goes into its own
  // record, as frame 0.
  WatchQuestionPool(true);
  WatchQuestionPool(false);
  WatchAnalytics();
}

void MatchWatch::WatchQuestionPool(bool multiChoice) {
  const QuestionList& pool = Pool(multiChoice);
  std::vector<const Question*>& seen = pool_[multiChoice ? 1 : 0];
  if (pool.size() == seen.size()) return;  // a draw always shrinks the pool
  // The pool keeps its order as questions leave it: what is missing was drawn.
  std::size_t at = 0;
  std::vector<const Question*> drawn;
  // Walks both lists together. Seen A B C D and pool A C D: A matches, B is drawn, C and D match,
  // and `at` ends at 3, the pool's size.
  for (const Question* q : seen) {
    if (at < pool.size() && pool[at].get() == q)
      ++at;
    else
      drawn.push_back(q);
  }
  // Reaching the pool's end means it is the old list less some questions. A question not seen
  // before stops `at` short and nothing is recorded; an empty pool passes, with the whole old list
  // taken as drawn.
  if (at == pool.size()) {
    for (const Question* q : drawn) {
      record_.Add("question").Add(frame_).Add(q->question);
      if (auto why = ledger_.Drawn(q->question)) Break(*why);
    }
  }
  // Otherwise refilled (a refill to the same questions goes unseen, so it is not part of the record); the
  // questions asked so far stay in the ledger, so a refill mid-match that brings one back is still caught
  // when it is drawn again.
  Snapshot(pool, seen);
}

void MatchWatch::WatchAnalytics() {
  const platform::Analytics& analytics = world_.analytics();
  const auto& events = analytics.events();
  // Only the newest are kept; a frame records far fewer than that.
  analyticsSeen_ = std::max(analyticsSeen_, analytics.recorded() - events.size());
  // Events dropped before they were read are jumped over: with 120 recorded, 100 kept and 5 read,
  // reading goes on from 20, at index 100 - (120 - 20) = 0.
  for (; analyticsSeen_ < analytics.recorded(); ++analyticsSeen_) {
    // Never more behind than the kept events, so the difference fits the index.
    const auto& event = events[events.size() - static_cast<std::size_t>(analytics.recorded() - analyticsSeen_)];
    record_.Add("analytics").Add(frame_).Add(event.name).Add(event.levelIndex).Add(event.text);
  }
}

void MatchWatch::AddPrefs(EventHash& record) const {
  // With a store of another type the record gets the caller's tag alone, so the hash does not
  // cover the preferences.
  const auto* store = dynamic_cast<const platform::MemoryPreferenceStore*>(&world_.prefs());
  if (!store) return;
  for (const auto& [key, value] : store->values()) {
    record.Add(key);
    if (const int* number = std::get_if<int>(&value))
      record.Add(static_cast<std::int64_t>(*number));
    else
      record.Add("text").Add(std::get<std::string>(value));
  }
}

void MatchWatch::OnLog(platform::LogLevel level, const std::string& message) {
  record_.Add("log").Add(frame_).Add(static_cast<std::int64_t>(level)).Add(message);
  if (!IsExpectedLogLine(level, message)) {
    // Indexed by the level's value, so the names must stay in the order of LogLevel.
    static const char* const kLevels[] = {"information", "warning", "error"};
    Break(std::string("unexpected ") + kLevels[static_cast<int>(level)] + " in the log: \"" + message.substr(0, 200) + "\"");
  }
}

// Closes and chains the round's record before checking anything, so a round that breaks an
// invariant still has its hash in roundHashes_.
void MatchWatch::OnRound(const RoundResult& round) {
  record_.Add("result").Add(round.scene).Add(round.decided ? 1 : 0).Add(round.qualified ? 1 : 0).Add(round.place).Add(
      static_cast<std::int64_t>(round.frames));
  if (GameManager* director = director_.Get(); director && director->levelKind) {
    if (const auto player = director->levelKind->PlayerPosition()) AddPosition(record_.Add("player"), *player);
    record_.Add("ais");
    for (const platform::Vec3& ai : director->levelKind->AiPositions()) AddPosition(record_, ai);
  }
  AddPrefs(record_.Add("prefs"));
  roundHashes_.push_back({roundsSeen_, round.scene, record_.value()});
  matchHash_ = EventHash::Chain(matchHash_, record_.value());
  record_ = EventHash();
  record_.Add("after").Add(roundsSeen_);
  frame_ = 0;
  inRound_ = false;

  const int roundsPerMatch = LevelManager::Instance ? LevelManager::Instance->roundsPerMatch : 0;
  if (auto why = CheckPlayersLeft(roundIndex_, roundsPerMatch, finalRound_, playersLeftShown_)) Break(*why);
  if (auto why = CheckPrefsFileLoads(world_.prefs())) Break(*why);
}

void MatchWatch::EndMatch(bool finished, bool won, int rounds) {
  matchHash_ = EventHash::Chain(matchHash_, record_.value());
  record_ = EventHash();
  const int roundsPerMatch = LevelManager::Instance ? LevelManager::Instance->roundsPerMatch : 0;
  // Only the first failure in this chain is told. With 4 rounds per match a win needs 4 settled
  // and a loss 1 to 4; without a LevelManager the number is 0 and no finished match passes.
  if (!finished)
    Break("the match was not back in the menu within " + std::to_string(static_cast<int>(SimRunner::kMatchLimit)) +
          " game seconds");
  else if (inRound_)
    Break("round " + std::to_string(roundsSeen_) + " ended the match without being settled");
  else if (rounds != roundsSeen_)
    Break(std::to_string(roundsSeen_) + " rounds were played but " + std::to_string(rounds) + " settled");
  else if (won && rounds != roundsPerMatch)
    Break("the match was won after " + std::to_string(rounds) + " of its " + std::to_string(roundsPerMatch) + " rounds");
  else if (rounds < 1 || rounds > roundsPerMatch)
    Break("the match had " + std::to_string(rounds) + " rounds, not 1 to " + std::to_string(roundsPerMatch));
  else if (const int victories = won ? SaturatingAdd(victoriesAtStart_, 1) : victoriesAtStart_;
           DIP::Stats::totalMatchVictories != victories)
    Break(std::string("the victories count went from ") + std::to_string(victoriesAtStart_) + " to " +
          std::to_string(DIP::Stats::totalMatchVictories) + " in a " + (won ? "won" : "lost") + " match");
  // Checked again because preferences may have changed since the last round was settled; skipped
  // once something broke, as a second reason would be dropped.
  if (!broken_) {
    if (auto why = CheckPrefsFileLoads(world_.prefs())) Break(*why);
  }
}

}  // namespace quizdown
