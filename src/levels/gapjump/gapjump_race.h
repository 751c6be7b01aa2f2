#pragma once
#include <vector>

#include "levels/runner_race.h"
#include "platform/ref.h"

namespace quizdown {

class GapJumpAiController;
class GapJumpPlayerController;

// The gap-jump level as the director sees it: the player's runner and the AI runners, started together and
// compared along the course.
class GapJumpRace : public RunnerRace<GapJumpRace> {
 public:
  platform::Ref<GapJumpPlayerController> gapJumpPlayer;
  std::vector<platform::Ref<GapJumpAiController>> gapJumpAis;

  LevelType levelType() const override { return LevelType::GAPJUMP; }

 private:
  friend RunnerRace<GapJumpRace>;
  const platform::Ref<GapJumpPlayerController>& player() const { return gapJumpPlayer; }
  const std::vector<platform::Ref<GapJumpAiController>>& ais() const { return gapJumpAis; }
};

extern template class RunnerRace<GapJumpRace>;

}  // namespace quizdown
