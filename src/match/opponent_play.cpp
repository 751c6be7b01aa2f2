#include "match/opponent_play.h"

#include <cstddef>

namespace quizdown {

namespace {

// By LevelType value: DASH, TRAPDOOR, GAPJUMP, WINDUP, RAPIDFIRE.
std::array<OpponentPlay, levelTypeCount> table = {{
    {{42, 28, 12}, 0, 0.5f, 4.0f},
    {{}, 3, 1.0f, 6.5f},
    {{32, 20, 6}, 0, 5.82f, 8.7f},  // a wrong try thinks again at once
    {{38, 28, 14}, 0, 4.9f, 6.83f},
    {{50, 28, 12}, 0, 4.9f, 7.5f},
}};

}  // namespace

int OpponentPlay::RightChance(int difficulty) const {
  if (difficulty < 1 || difficulty > 3) return 0;
  return rightChanceByDifficulty[static_cast<size_t>(difficulty - 1)];
}

OpponentPlay& OpponentPlayOf(LevelType kind) {
  const int index = static_cast<int>(kind);
  return table[static_cast<size_t>(index >= 0 && index < levelTypeCount ? index : 0)];
}

}  // namespace quizdown
