#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quizdown {

// Where a series of simulated matches stands, saved in its data folder after every match so a stopped
// run can go on where it left off: the run's seed, the matches played (each match's own seed derives from
// the two), how the bot played, the hash chain so far, the questions asked and the engine's clocks.
struct SimRunState {
  static constexpr const char* kFileName = "sim-run.json";

  std::uint64_t seed = 0;
  int matchesPlayed = 0;
  std::string botSkill;  // "random" or the chance, as given
  bool botGuess = false;
  std::uint64_t hash = 0;
  // The questions the player was asked in the run's matches so far (AskedQuestions' text), and the first
  // match that asked one of them again (0: none yet). A file saved before these were kept reads as none.
  std::string askedQuestions;
  int firstRepeatMatch = 0;
  // The engine's clocks between matches. The fixed physics steps fall where game time says, so a run that
  // went on with fresh clocks would step its physics at other moments of each frame and part within a round.
  double time = 0, unscaledTime = 0, fixedTime = 0, timeScale = 1;
  long frameCount = 0;
  // What a loaded state may hold: about thirty years of play (where a double still tells one fixed step
  // from the next by a wide margin), ten times the game's fastest time scale, and the frames of that time.
  static constexpr double kLongestClock = 1e9;
  static constexpr double kLargestTimeScale = 10;
  // (On a platform whose long is 32 bits, as long as it can count.)
  static constexpr std::int64_t kMostFrames = std::min<std::int64_t>(1'000'000'000'000, std::numeric_limits<long>::max());

  // The saved game in the run's folder as it stood after the last match counted: whole files by name
  // (nullopt: there was none), and the length of each file that is only appended to. A resume puts them
  // back, so the match a killed run was playing leaves nothing behind and is played, and counted, once.
  std::map<std::string, std::optional<std::string>> savedFiles;
  std::map<std::string, std::uint64_t> appendedLengths;
  // Takes those files of `folder` as they stand now.
  void TakeSavedGame(const std::string& folder, const std::vector<std::string>& whole, const std::vector<std::string>& appended);
  // Puts them back in `folder`; false, with the reason, when one cannot be.
  bool RestoreSavedGame(const std::string& folder, std::string* error) const;

  // nullopt with `error` set when the file is missing or damaged.
  static std::optional<SimRunState> Load(const std::string& path, std::string* error);
  bool Save(const std::string& path, std::string* error) const;
};

}  // namespace quizdown
