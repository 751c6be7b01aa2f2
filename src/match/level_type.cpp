/*
 * Maps level kinds to their enumeration names and back. The reverse lookup tries the forward one
 * on each value from 0 up, so the two cannot disagree.
 */
#include "match/level_type.h"

namespace quizdown {

const char* LevelTypeName(LevelType type) {
  switch (type) {
    case LevelType::DASH: return "DASH";
    case LevelType::TRAPDOOR: return "TRAPDOOR";
    case LevelType::GAPJUMP: return "GAPJUMP";
    case LevelType::WINDUP: return "WINDUP";
    case LevelType::RAPIDFIRE: return "RAPIDFIRE";
  }
  return "UNKNOWN";
}

std::optional<LevelType> LevelTypeNamed(const std::string& name) {
  // Relies on the kinds being numbered from 0 without gaps.
  for (int type = 0; type < levelTypeCount; ++type)
    if (name == LevelTypeName(static_cast<LevelType>(type))) return static_cast<LevelType>(type);
  return std::nullopt;
}

}  // namespace quizdown
