#pragma once
#include <array>

#include "match/level_type.h"

namespace quizdown {

// How the computer opponents of one level kind play: how often they are right and how long they think
// before each answer. The opponents' controllers and the How-it-works page read this one table, so what
// the page tells the player is what the opponents do.
struct OpponentPlay {
  // Out of 100 answers, how many are right at question difficulty 1, 2 and 3 (any other: none).
  std::array<int, 3> rightChanceByDifficulty{};
  // When above 0, right one time in this many whatever the question (the chances above are unused).
  int rightOneIn = 0;
  float minThinkSeconds = 0;  // game seconds before each answer, drawn uniformly between the two
  float maxThinkSeconds = 0;

  // Out of 100, how often an answer at this difficulty is right (the chances above; a one-in-n guesser's
  // draw is its own).
  int RightChance(int difficulty) const;
};

// The table for a kind. It is writable so a test can change how opponents play and see every reader
// follow; the game itself never writes it.
OpponentPlay& OpponentPlayOf(LevelType kind);

}  // namespace quizdown
