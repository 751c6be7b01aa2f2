#pragma once
#include <optional>

#include "match/level_type.h"
#include "progression/quest.h"

namespace quizdown {

// The level kind whose rounds raise a quest unit; none for the units every kind raises (a match won, a
// round qualified, a right answer anywhere).
std::optional<LevelType> LevelTypeRaising(Quest::Unit unit);

}  // namespace quizdown
