/*
 * Instantiates the shared race template once, where both runner types are complete.
 */
#include "levels/gapjump/gapjump_race.h"

#include "levels/gapjump/gapjump_ai_controller.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "levels/runner_race_impl.h"

namespace quizdown {

template class RunnerRace<GapJumpRace>;

}  // namespace quizdown
