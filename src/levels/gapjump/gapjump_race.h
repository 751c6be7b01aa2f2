#pragma once
#include <optional>
#include <vector>

#include "match/level_kind.h"
#include "platform/ref.h"

namespace quizdown {

class GapJumpAiController;
class GapJumpPlayerController;

// The gap-jump level as the director sees it: the player's runner and the AI runners, started together and
// compared along the course.
class GapJumpRace : public LevelKind {
 public:
  platform::Ref<GapJumpPlayerController> gapJumpPlayer;
  std::vector<platform::Ref<GapJumpAiController>> gapJumpAis;

  LevelType levelType() const override { return LevelType::GAPJUMP; }
  void StartLevel() override;
  void OnVictory() override;
  void OnRoundSettled(const RoundOutcome& outcome) override;
  std::optional<platform::Vec3> PlayerPosition() const override;
  std::vector<platform::Vec3> AiPositions() const override;
  // The place is counted every frame: into the director's kept list, without allocating.
  void AiPositionsInto(std::vector<platform::Vec3>& out) const override;
};

}  // namespace quizdown
