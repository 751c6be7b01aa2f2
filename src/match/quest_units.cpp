/*
 * Sorts quest units by the level kind that raises them, with one switch and no state. An empty
 * result means that no single kind is tied to the unit; it is not an error.
 */
#include "match/quest_units.h"

namespace quizdown {

std::optional<LevelType> LevelTypeRaising(Quest::Unit unit) {
  using Unit = Quest::Unit;
  switch (unit) {
    case Unit::MATCHWIN:
    case Unit::QUALIFY_ANY:
    case Unit::QUESTIONS_ANY:
      return std::nullopt;
    case Unit::FIRSTPLACE_DASH:
    case Unit::QUALIFY_DASH:
    case Unit::QUESTIONS_DASH:
      return LevelType::DASH;
    case Unit::FIRSTPLACE_GAPJUMP:
    case Unit::QUALIFY_GAPJUMP:
    case Unit::QUESTIONS_GAPJUMP:
      return LevelType::GAPJUMP;
    case Unit::FIRSTPLACE_WINDUP:
    case Unit::QUALIFY_WINDUP:
    case Unit::QUESTIONS_WINDUP:
    case Unit::METERS_WINDUP:
      return LevelType::WINDUP;
    case Unit::QUALIFY_TRAPDOOR:
      return LevelType::TRAPDOOR;
    case Unit::QUESTIONS_RAPIDFIRE:
      return LevelType::RAPIDFIRE;
  }
  // Reached by a value that no case lists, which then reads the same as a unit raised by every
  // kind.
  return std::nullopt;
}

}  // namespace quizdown
