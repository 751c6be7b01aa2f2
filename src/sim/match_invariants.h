#pragma once
#include <optional>
#include <set>
#include <string>

namespace platform {
class PreferenceStore;
}

namespace quizdown {

// What must hold after every round of a match, each check giving why not (nullopt: it holds).

// The players-left count shown for round `roundIndex` (0 first) of a match of `roundsPerMatch` rounds:
// exactly 4 in the final, else the starting draw less one knock-out draw per round before it.
std::optional<std::string> CheckPlayersLeft(int roundIndex, int roundsPerMatch, bool finalRound, int playersLeft);

// A store backed by a file: the file loads as a preferences document and holds just what the game holds
// once the writes asked for are done (one is asked for at the end of every frame that changed something).
// Other stores pass.
std::optional<std::string> CheckPrefsFileLoads(platform::PreferenceStore& store);

// The questions drawn in one match, by their text: none may come twice.
class QuestionLedger {
 public:
  void Clear() { asked_.clear(); }
  std::optional<std::string> Drawn(const std::string& question);
  std::size_t size() const { return asked_.size(); }

 private:
  std::set<std::string> asked_;
};

}  // namespace quizdown
