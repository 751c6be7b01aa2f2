#pragma once
#include <cstdint>
#include <optional>
#include <string>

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

  // nullopt with `error` set when the file is missing or damaged.
  static std::optional<SimRunState> Load(const std::string& path, std::string* error);
  bool Save(const std::string& path, std::string* error) const;
};

}  // namespace quizdown
