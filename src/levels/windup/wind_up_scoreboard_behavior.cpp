#include "levels/windup/wind_up_scoreboard_behavior.h"

#include "levels/windup/wind_up_ai_controller.h"
#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_scoreboard_slot.h"
#include "platform/services/log.h"
#include "state/dip.h"

namespace quizdown {

void WindUpScoreboardBehavior::Awake() { Instance = this; }

void WindUpScoreboardBehavior::SetUpSlotsWithAis(std::vector<platform::Ref<WindUpAiController>> withAis) {
  ais = std::move(withAis);
}

void WindUpScoreboardBehavior::PostDistance(WindUpFlyer& flyer, float distance) {
  auto* ai = dynamic_cast<WindUpAiController*>(&flyer);
  const std::string name = ai ? ai->playerName : DIP::Player::playerName;
  if (landings_.size() >= slots.size()) {
    platform::Log::Warning("The wind-up scoreboard has no row left for " + name + "; the distance is not shown.");
    return;
  }
  // Below every row that flew farther, and below an AI's that flew as far only when the poster is an AI:
  // a tie goes to the player, and between AIs to the first to land.
  size_t row = 0;
  while (row < landings_.size() &&
         (landings_[row].distance > distance || (ai && landings_[row].distance == distance)))
    ++row;
  landings_.insert(landings_.begin() + static_cast<std::ptrdiff_t>(row), Landing{!ai, ai, distance});
  for (size_t i = row; i < landings_.size(); ++i)
    if (auto& slot = slots[i]) slot->PostDistance(landings_[i].distance, landings_[i].isPlayer ? nullptr : landings_[i].ai.Get());
  ++postedSoFar;
  if (!AllScoresPosted()) return;
  const Landing& top = landings_.front();
  winningAi = top.ai;
  winningPlayerName = top.isPlayer ? DIP::Player::playerName : (top.ai ? top.ai->playerName : std::string());
  if (WindUpBehavior::Instance) WindUpBehavior::Instance->OnAllScoresIn(top.isPlayer);
}

int WindUpScoreboardBehavior::AisAheadOfPlayer() const {
  for (size_t row = 0; row < landings_.size(); ++row)
    if (landings_[row].isPlayer) return static_cast<int>(row);
  return static_cast<int>(landings_.size());  // not landed: behind every AI that has
}

bool WindUpScoreboardBehavior::AllScoresPosted() const {
  for (const auto& slot : slots)
    if (!slot || !slot->isPosted) return false;
  return true;
}

}  // namespace quizdown
