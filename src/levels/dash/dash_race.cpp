#include "levels/dash/dash_race.h"

#include <algorithm>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/runner_race_impl.h"
#include "platform/world.h"

namespace quizdown {

template class RunnerRace<DashRace>;

void DashRace::RemoveDashAi(DashAiController* p) {
  if (!p) return;
  dashAis.erase(std::remove_if(dashAis.begin(), dashAis.end(), [p](const auto& ai) { return ai.Get() == p; }),
                dashAis.end());
  world().Destroy(p->gameObject());  // the whole runner: a body without its controller would stand in the way
}

}  // namespace quizdown
