#pragma once
#include <optional>
#include <vector>

#include "match/level_kind.h"
#include "platform/ref.h"

namespace quizdown {

class DashAiController;
class DashPlayerController;

// The dash level as the director sees it: the player's runner and the AI runners, started together and
// compared along the course.
class DashRace : public LevelKind {
 public:
  platform::Ref<DashPlayerController> dashPlayer;
  std::vector<platform::Ref<DashAiController>> dashAis;

  LevelType levelType() const override { return LevelType::DASH; }
  void StartLevel() override;
  void OnVictory() override;
  void OnRoundSettled(const RoundOutcome& outcome) override;
  std::optional<platform::Vec3> PlayerPosition() const override;
  std::vector<platform::Vec3> AiPositions() const override;
  void AiPositionsInto(std::vector<platform::Vec3>& out) const override;

  // Takes `p` out of the race and removes its runner from the scene.
  void RemoveDashAi(DashAiController* p);
};

}  // namespace quizdown
