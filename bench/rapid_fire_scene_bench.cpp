// One frame of the final at its busiest: the studio stage with its four contestants, the board and the
// gauge, mid-round, with the bot tapping answers. Headless, so this is the game's share of a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "levels/rapidfire/rapid_fire_behavior.h"
#include "platform/world.h"
#include "scenes/rapid_fire_scenes.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"

namespace {

void BM_RapidFireFrame(benchmark::State& state) {
  platform::World world;
  scenes::RegisterAll(world);
  quizdown::SimRunner runner(world, {1.0, false});
  world.LoadSceneNow(scenes::kRapidFireStudioScene);
  // Past the intro and the tutorial, into the answering.
  for (int i = 0; i < 60 * 12; ++i) world.Step(quizdown::SimRunner::kFrame);
  int frames = 0;
  for (auto _ : state) {
    world.Step(quizdown::SimRunner::kFrame);
    // Keep it in the answering: start the round over before the clock runs out.
    if (++frames % (60 * 20) == 0) {
      world.LoadSceneNow(scenes::kRapidFireStudioScene);
      for (int i = 0; i < 60 * 12; ++i) world.Step(quizdown::SimRunner::kFrame);
    }
  }
  const auto* round = quizdown::RapidFireBehavior::Instance.Get();
  state.counters["ticking"] = round && round->isTicking ? 1 : 0;
  state.counters["answers"] = runner.bot().tally().answered;  // questions did reach the board
}
BENCHMARK(BM_RapidFireFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
