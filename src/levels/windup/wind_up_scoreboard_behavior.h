#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace quizdown {

class WindUpAiController;
class WindUpScoreboardSlot;

// The rows of landings, filled from the bottom up in landing order: the flyer that lands last takes the top
// row and wins the round. Tells the round when every row is filled.
class WindUpScoreboardBehavior : public platform::Component {
 public:
  static inline platform::Ref<WindUpScoreboardBehavior> Instance;

  std::vector<platform::Ref<WindUpScoreboardSlot>> slots;  // top row first
  std::string winningPlayerName;
  std::vector<platform::Ref<WindUpAiController>> ais;
  int postedSoFar = 0;

  void Awake() override;
  void SetUpSlotsWithAis(std::vector<platform::Ref<WindUpAiController>> withAis);
  // A flyer has landed. A post beyond the last row is refused.
  void PostDistance(const std::string& playerName, float distance);

 private:
  bool AllScoresPosted() const;
};

}  // namespace quizdown
