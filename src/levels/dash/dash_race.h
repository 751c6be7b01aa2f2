#pragma once
#include <vector>

#include "levels/runner_race.h"
#include "platform/ref.h"

namespace quizdown {

class DashAiController;
class DashPlayerController;

// The dash level as the director sees it: the player's runner and the AI runners, started together and
// compared along the course.
class DashRace : public RunnerRace<DashRace> {
 public:
  platform::Ref<DashPlayerController> dashPlayer;
  std::vector<platform::Ref<DashAiController>> dashAis;

  LevelType levelType() const override { return LevelType::DASH; }

  // Takes `p` out of the race and removes its runner from the scene.
  void RemoveDashAi(DashAiController* p);

 private:
  friend RunnerRace<DashRace>;
  const platform::Ref<DashPlayerController>& player() const { return dashPlayer; }
  const std::vector<platform::Ref<DashAiController>>& ais() const { return dashAis; }
};

extern template class RunnerRace<DashRace>;

}  // namespace quizdown
