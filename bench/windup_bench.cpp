// Frames of the largest wind-up scene: the answering phase (nine opponents thinking, the bot turning the
// dial) and the flight (ten flyers under thrust, landing, the scoreboard filling). Headless: the game's
// own work, without drawing.
#include <benchmark/benchmark.h>

#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_player_controller.h"
#include "match/ai_manager.h"
#include "match/game_manager.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "scenes/scene_catalog.h"
#include "scenes/windup_scenes.h"
#include "sim/player_bot.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Loads the scene and plays until `ready` holds.
template <typename Ready>
void StartRound(platform::World& world, Ready ready) {
  // Each round stands alone, as in the sim: a full question pool and fresh opponent names.
  if (quizdown::QuestionManager::Instance) quizdown::QuestionManager::Instance->InitQuestions();
  if (quizdown::AiManager::Instance) quizdown::AiManager::Instance->StartRound();
  world.LoadSceneNow(scenes::kWindUp10Scene);
  for (int frame = 0; frame < 6000 && !ready(); ++frame) world.Step(kFrame);
}

template <typename Ready, typename Over>
void Frames(benchmark::State& state, Ready ready, Over over) {
  platform::World world;
  scenes::RegisterAll(world);
  world.CreateObject("Player Bot").AddComponent<quizdown::PlayerBot>();
  StartRound(world, ready);
  for (auto _ : state) {
    world.Step(kFrame);
    if (over()) {
      state.PauseTiming();
      StartRound(world, ready);
      state.ResumeTiming();
    }
  }
}

quizdown::WindUpBehavior* Round() { return quizdown::WindUpBehavior::Instance.Get(); }

void BM_WindUpAnsweringFrame(benchmark::State& state) {
  Frames(
      state, [] { return Round() && Round()->isTicking; }, [] { return !Round() || !Round()->isTicking; });
}

void BM_WindUpFlightFrame(benchmark::State& state) {
  Frames(
      state, [] { return Round() && Round()->player && Round()->player->isFlying; },
      [] { return !quizdown::GameManager::Instance || quizdown::GameManager::Instance->isPaused; });
}

BENCHMARK(BM_WindUpAnsweringFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindUpFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
