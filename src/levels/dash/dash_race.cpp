#include "levels/dash/dash_race.h"

#include <algorithm>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "platform/animation/animator.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace quizdown {

void DashRace::StartLevel() {
  if (dashPlayer) dashPlayer->StartRound();
  for (auto& ai : dashAis)
    if (ai) ai->StartRound();
}

void DashRace::OnVictory() {
  if (dashPlayer && dashPlayer->animator) dashPlayer->animator->Play("Victory");
}

void DashRace::OnRoundSettled(const RoundOutcome& outcome) {
  if (outcome.playerQualified || !dashPlayer) return;
  if (dashPlayer->animator) dashPlayer->animator->Play("Defeat");
  dashPlayer->OnLostRound();
}

std::optional<platform::Vec3> DashRace::PlayerPosition() const {
  if (!dashPlayer) return std::nullopt;
  return dashPlayer->transform().position();
}

std::vector<platform::Vec3> DashRace::AiPositions() const {
  std::vector<platform::Vec3> out;
  AiPositionsInto(out);
  return out;
}

void DashRace::AiPositionsInto(std::vector<platform::Vec3>& out) const {
  out.clear();
  for (const auto& ai : dashAis)
    if (ai) out.push_back(ai->transform().position());
}

void DashRace::RemoveDashAi(DashAiController* p) {
  if (!p) return;
  dashAis.erase(std::remove_if(dashAis.begin(), dashAis.end(), [p](const auto& ai) { return ai.Get() == p; }),
                dashAis.end());
  world().Destroy(p->gameObject());  // the whole runner: a body without its controller would stand in the way
}

}  // namespace quizdown
