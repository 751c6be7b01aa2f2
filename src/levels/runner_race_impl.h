/*
 * Starts the runners of a race, plays the player's end animations and reports positions, all
 * through the derived class's player() and ais(). The templates bind to those at compile time, so
 * a Race must provide both. Unset runners are skipped.
 */
#pragma once
// The members of RunnerRace, for the .cpp of each race, which builds them for its own runners.
#include "levels/runner_race.h"
#include "platform/animation/animator.h"
#include "platform/transform.h"

namespace quizdown {

template <typename Race>
void RunnerRace<Race>::StartLevel() {
  if (const auto& player = race().player()) player->StartRound();
  for (const auto& ai : race().ais())
    if (ai) ai->StartRound();
}

template <typename Race>
void RunnerRace<Race>::OnVictory() {
  const auto& player = race().player();
  if (player && player->animator) player->animator->Play("Victory");
}

template <typename Race>
void RunnerRace<Race>::OnRoundSettled(const RoundOutcome& outcome) {
  const auto& player = race().player();
  // A player who qualified is left as it is; the defeat animation and OnLostRound follow only a
  // lost round.
  if (outcome.playerQualified || !player) return;
  if (player->animator) player->animator->Play("Defeat");
  player->OnLostRound();
}

template <typename Race>
std::optional<platform::Vec3> RunnerRace<Race>::PlayerPosition() const {
  const auto& player = race().player();
  if (!player) return std::nullopt;
  return player->transform().position();
}

template <typename Race>
std::vector<platform::Vec3> RunnerRace<Race>::AiPositions() const {
  std::vector<platform::Vec3> out;
  AiPositionsInto(out);
  return out;
}

template <typename Race>
void RunnerRace<Race>::AiPositionsInto(std::vector<platform::Vec3>& out) const {
  // Clearing keeps the vector's capacity, so a list passed in again each frame stops allocating
  // once it has grown. Unset runners leave no gap, so a position's index need not match the
  // runner's index in ais().
  out.clear();
  for (const auto& ai : race().ais())
    if (ai) out.push_back(ai->transform().position());
}

}  // namespace quizdown
