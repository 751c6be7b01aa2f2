// One frame of the largest gap-jump scene in play: 22 opponents running, thinking at the gaps and jumping,
// the bot typing into the field (right six times in ten, so it also submits, erases and retypes), the
// place and progress bar. Headless: the game's own work, without drawing.
#include <benchmark/benchmark.h>

#include "levels/gapjump/gapjump_player_controller.h"
#include "levels/gapjump/gapjump_race.h"
#include "match/ai_manager.h"
#include "match/game_manager.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "scenes/gapjump_scenes.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"

namespace {

bool Running() {
  const auto* director = quizdown::GameManager::Instance.Get();
  const auto* race = director ? dynamic_cast<quizdown::GapJumpRace*>(director->levelKind.Get()) : nullptr;
  return race && race->gapJumpPlayer && race->gapJumpPlayer->hasStarted;
}

// Loads the scene and plays it past the intro, to the runners' start.
void StartRound(platform::World& world) {
  // Each round stands alone, as in the sim: a full question pool and fresh opponent names.
  if (quizdown::QuestionManager::Instance) quizdown::QuestionManager::Instance->InitQuestions();
  if (quizdown::AiManager::Instance) quizdown::AiManager::Instance->StartRound();
  world.LoadSceneNow(scenes::kGapJump4QScene);
  for (int frame = 0; frame < 60 * 20 && !Running(); ++frame) world.Step(quizdown::SimRunner::kFrame);
}

void BM_GapJumpFrame(benchmark::State& state) {
  platform::World world;
  scenes::RegisterAll(world);
  quizdown::SimRunner runner(world, {0.6, false});
  StartRound(world);
  long long rounds = 0;
  for (auto _ : state) {
    world.Step(quizdown::SimRunner::kFrame);
    if (quizdown::GameManager::Instance && quizdown::GameManager::Instance->isPaused) {
      state.PauseTiming();
      ++rounds;
      StartRound(world);
      state.ResumeTiming();
    }
  }
  state.counters["rounds"] = static_cast<double>(rounds);
  state.counters["typed_answers"] = runner.bot().tally().answered;  // the bot did reach the field
}
BENCHMARK(BM_GapJumpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
