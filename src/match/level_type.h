#pragma once
#include <optional>
#include <string>

namespace quizdown {

// The five kinds of level a round can be. The numbers are fixed: stored tutorial keys are indexed by them.
enum class LevelType { DASH = 0, TRAPDOOR = 1, GAPJUMP = 2, WINDUP = 3, RAPIDFIRE = 4 };
inline constexpr int levelTypeCount = 5;

// The enumeration name ("DASH", "TRAPDOOR", ...); "UNKNOWN" for a value outside the five.
const char* LevelTypeName(LevelType type);
// The kind an enumeration name names ("DASH" ...); nothing for any other text, such as a scene's
// "MENU".
std::optional<LevelType> LevelTypeNamed(const std::string& name);

// The kinds raced along a course, where a place and the progress to the finish mean something.
inline bool IsRaceKind(LevelType type) { return type == LevelType::DASH || type == LevelType::GAPJUMP; }

}  // namespace quizdown
