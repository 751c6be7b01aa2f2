#pragma once
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {
class World;
}

namespace quizdown {

// How a series of whole matches is played.
struct SeriesOptions {
  std::uint64_t seed = 1;  // the run's seed (above 0); each match's own seed derives from it
  int matches = 1;
  bool randomSkill = false;  // each match draws the bot's skill, and now and then guessing, from its seed
  double skill = 1.0;
  bool guess = false;
  bool check = false;  // the invariants after every round (always with randomSkill)
  bool hash = false;   // print the hash of every round's events, and of the run
  // Folder whose sim-run.json keeps where the run stands after every match (empty: none kept), and
  // whether to go on from it.
  std::string stateDir;
  bool resume = false;
  // The saved game's files in that folder, kept with the run's state after every match: whole files,
  // and files only appended to. (A resume puts them back before the world loads them: see
  // SimRunState::RestoreSavedGame.)
  std::vector<std::string> savedGameFiles, appendedFiles;
  std::string menuScene = "Menu";
  std::string hashTrace;  // a file to write every hashed field to, one a line (empty: none)
  // Set (by a signal handler, say) to end the run at once, with its summary: the match in play is
  // dropped, the matches complete are kept (and saved), so a resume plays the dropped one again.
  const volatile std::sig_atomic_t* stop = nullptr;
};

// The seed of match `number` (1 for the first) of a run seeded with `runSeed`.
std::uint64_t MatchSeed(std::uint64_t runSeed, int number);

// Plays the matches from the menu with the bot, one line per match (and per round with hashes) on `out`,
// a summary at the end. Every match starts from a freshly loaded menu with the world's random seeded by
// MatchSeed, so a match depends only on the run's seed, its number and the saved game before it. The
// first broken invariant stops the run with the seed, match and round, and a command that plays it again,
// on `err`. Returns the exit code: 0, 1 for a match that did not finish or a write that failed (the run's
// state, the hash trace), 3 for a broken invariant, 2 for a run state that cannot be resumed or a trace
// file that cannot be opened.
int PlayMatchSeries(platform::World& world, const SeriesOptions& options, std::FILE* out, std::FILE* err);

}  // namespace quizdown
