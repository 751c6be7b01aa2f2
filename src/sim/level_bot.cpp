/*
 * Builds the bot that fits a level's kind and holds the answer draw that level bots share, so
 * skill and guessing mean the same in each of them.
 */
#include "sim/level_bot.h"

#include <algorithm>

#include "match/level_kind.h"
#include "platform/services/random.h"
#include "sim/dash_bot.h"
#include "sim/rapid_fire_bot.h"
#include "sim/gapjump_bot.h"
#include "sim/trapdoor_bot.h"
#include "sim/windup_bot.h"

namespace quizdown {

std::unique_ptr<LevelBot> MakeLevelBot(LevelKind& kind) {
  switch (kind.levelType()) {
    case LevelType::DASH: return std::make_unique<DashBot>(kind);
    case LevelType::RAPIDFIRE: return std::make_unique<RapidFireBot>(kind);
    case LevelType::GAPJUMP: return std::make_unique<GapJumpBot>(kind);
    case LevelType::TRAPDOOR: return std::make_unique<TrapDoorBot>(kind);
    case LevelType::WINDUP: return std::make_unique<WindUpBot>(kind);
    default: return nullptr;
  }
}

int PickAnswer(platform::Random& random, int count, int right, const BotChoices& choices) {
  // With a count of 0 the range still holds one value and the pick is 0, so a caller must rule out
  // an empty list first.
  if (choices.guess || right < 0 || right >= count || count <= 1) return random.Range(0, std::max(count, 1));
  if (choices.skill >= 1 || (choices.skill > 0 && random.Range(0.0f, 1.0f) < static_cast<float>(choices.skill)))
    return right;
  // Draws among one fewer and steps over the right one: with 4 answers and right at 1, draws 0, 1,
  // 2 become 0, 2, 3.
  const int wrong = random.Range(0, count - 1);
  return wrong >= right ? wrong + 1 : wrong;  // every wrong answer as likely
}

}  // namespace quizdown
