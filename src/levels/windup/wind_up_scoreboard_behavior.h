#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace quizdown {

class WindUpAiController;
class WindUpFlyer;
class WindUpScoreboardSlot;

// The landings, one row per flyer, farthest on top, filled in as each flyer lands; the top row is the
// round's winner and the rows' order is the order the round qualifies by. Results are kept by flyer, never
// by name: two flyers may bear the same name. Tells the round when every row is filled.
class WindUpScoreboardBehavior : public platform::Component {
 public:
  static inline platform::Ref<WindUpScoreboardBehavior> Instance;

  std::vector<platform::Ref<WindUpScoreboardSlot>> slots;  // top row first
  std::string winningPlayerName;
  platform::Ref<WindUpAiController> winningAi;  // the top row's AI once all are in; empty when the player won
  std::vector<platform::Ref<WindUpAiController>> ais;
  int postedSoFar = 0;

  void Awake() override;
  void SetUpSlotsWithAis(std::vector<platform::Ref<WindUpAiController>> withAis);
  // A flyer has landed `distance` along the course. A post beyond the last row is refused.
  void PostDistance(WindUpFlyer& flyer, float distance);
  // The rows above the player's: the AIs that flew strictly farther (a tie goes to the player).
  int AisAheadOfPlayer() const;

 private:
  struct Landing {
    bool isPlayer = false;
    platform::Ref<WindUpAiController> ai;  // the AI's, when not the player's
    float distance = 0;
  };
  bool AllScoresPosted() const;
  std::vector<Landing> landings_;  // in row order, farthest first
};

}  // namespace quizdown
