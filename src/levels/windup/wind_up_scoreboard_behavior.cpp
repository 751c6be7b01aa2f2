/*
 * Collects landings in the order they come and hands the result to the round. The AIs must be set
 * before the first post, because a name not found among them is taken as the player's. The post
 * that completes the rows decides the winner.
 */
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

void WindUpScoreboardBehavior::PostDistance(const std::string& playerName, float distance) {
  const WindUpAiController* poster = nullptr;
  for (const auto& ai : ais)
    if (ai && ai->playerName == playerName) {
      poster = ai.Get();
      break;
    }
  // With four rows the first post gets row 3 and the fourth gets row 0.
  const int row = static_cast<int>(slots.size()) - 1 - postedSoFar;
  if (row < 0) {
    platform::Log::Warning("The wind-up scoreboard has no row left for " + playerName + "; the distance is not shown.");
    return;
  }
  if (auto& slot = slots[static_cast<size_t>(row)]) slot->PostDistance(distance, poster);
  ++postedSoFar;
  if (!AllScoresPosted()) return;
  // This call's poster landed last and so wins; distances are not compared.
  winningPlayerName = poster ? poster->playerName : DIP::Player::playerName;
  if (WindUpBehavior::Instance) WindUpBehavior::Instance->OnAllScoresIn(poster == nullptr);
}

bool WindUpScoreboardBehavior::AllScoresPosted() const {
  for (const auto& slot : slots)
    if (!slot || !slot->isPosted) return false;
  return true;
}

}  // namespace quizdown
