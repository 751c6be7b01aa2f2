#pragma once
#include <memory>
#include <string>

namespace quizdown {

// A quest of the pool. Slots hold the pool's own records, so progress lives on the record itself.
struct Quest {
  // The kind of event a quest counts; the numbers are what the quest data stores.
  enum class Unit {
    MATCHWIN = 0,
    FIRSTPLACE_DASH = 1,
    FIRSTPLACE_GAPJUMP = 2,
    FIRSTPLACE_WINDUP = 3,
    QUALIFY_ANY = 4,
    QUALIFY_DASH = 5,
    QUALIFY_GAPJUMP = 6,
    QUALIFY_WINDUP = 7,
    QUALIFY_TRAPDOOR = 8,
    QUESTIONS_ANY = 9,
    QUESTIONS_DASH = 10,
    QUESTIONS_GAPJUMP = 11,
    QUESTIONS_WINDUP = 12,
    QUESTIONS_RAPIDFIRE = 13,
    METERS_WINDUP = 14,
  };
  static constexpr int unitCount = 15;

  int index = 0;  // equals the quest's position in the pool
  std::string title;
  Unit unit = Unit::MATCHWIN;
  int progress = 0;
  int quota = 1;
  int rewardCoins = 0;
  bool isSingleGame = false;
  bool isComplete = false;
  // False for a faulty entry of the quest file: it keeps its place, so the positions that stored slots
  // name still point at the same quests, but it is never drawn.
  bool usable = true;
};

using QuestRef = std::shared_ptr<Quest>;

}  // namespace quizdown
