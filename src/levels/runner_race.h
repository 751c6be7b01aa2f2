#pragma once
#include <optional>
#include <vector>

#include "match/level_kind.h"

namespace quizdown {

// A race level as the director sees it: the player's runner and the AI runners, started together and
// compared along the course. `Race` derives from it and holds its runners as scene data, lent out by
// `player()` and `ais()`; the members are in runner_race_impl.h, built once for each race in its .cpp.
template <typename Race>
class RunnerRace : public LevelKind {
 public:
  void StartLevel() override;
  void OnVictory() override;
  void OnRoundSettled(const RoundOutcome& outcome) override;
  std::optional<platform::Vec3> PlayerPosition() const override;
  std::vector<platform::Vec3> AiPositions() const override;
  // The place is counted every frame: into the director's kept list, without allocating.
  void AiPositionsInto(std::vector<platform::Vec3>& out) const override;

 private:
  const Race& race() const { return static_cast<const Race&>(*this); }
};

}  // namespace quizdown
