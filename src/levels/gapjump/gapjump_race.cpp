#include "levels/gapjump/gapjump_race.h"

#include "levels/gapjump/gapjump_ai_controller.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "platform/animation/animator.h"
#include "platform/transform.h"

namespace quizdown {

void GapJumpRace::StartLevel() {
  if (gapJumpPlayer) gapJumpPlayer->StartRound();
  for (auto& ai : gapJumpAis)
    if (ai) ai->StartRound();
}

void GapJumpRace::OnVictory() {
  if (gapJumpPlayer && gapJumpPlayer->animator) gapJumpPlayer->animator->Play("Victory");
}

void GapJumpRace::OnRoundSettled(const RoundOutcome& outcome) {
  if (outcome.playerQualified || !gapJumpPlayer) return;
  if (gapJumpPlayer->animator) gapJumpPlayer->animator->Play("Defeat");
  gapJumpPlayer->OnLostRound();
}

std::optional<platform::Vec3> GapJumpRace::PlayerPosition() const {
  if (!gapJumpPlayer) return std::nullopt;
  return gapJumpPlayer->transform().position();
}

std::vector<platform::Vec3> GapJumpRace::AiPositions() const {
  std::vector<platform::Vec3> out;
  AiPositionsInto(out);
  return out;
}

void GapJumpRace::AiPositionsInto(std::vector<platform::Vec3>& out) const {
  out.clear();
  for (const auto& ai : gapJumpAis)
    if (ai) out.push_back(ai->transform().position());
}

}  // namespace quizdown
