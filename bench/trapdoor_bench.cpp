// One frame of the largest trap-door scene in play: 14 opponents thinking, running and standing on their
// doors, the player's contestant dragged by the bot, the clock and its bar; and the frames of the drop,
// when two doors and everyone on them fall. Headless: the game's own work, without drawing.
#include <benchmark/benchmark.h>

#include "levels/trapdoor/trap_doors_behavior.h"
#include "match/ai_manager.h"
#include "match/game_manager.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "scenes/scene_catalog.h"
#include "scenes/trapdoor_scenes.h"
#include "sim/player_bot.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

quizdown::TrapDoorsBehavior* Round() {
  auto* director = quizdown::GameManager::Instance.Get();
  return director ? dynamic_cast<quizdown::TrapDoorsBehavior*>(director->levelKind.Get()) : nullptr;
}

// Loads the scene and plays it until the clock has run for `secondsIn` of its 12 seconds.
void StartRound(platform::World& world, float secondsIn) {
  // Each round stands alone, as in the sim: a full question pool and fresh opponent names.
  if (quizdown::QuestionManager::Instance) quizdown::QuestionManager::Instance->InitQuestions();
  if (quizdown::AiManager::Instance) quizdown::AiManager::Instance->StartRound();
  world.LoadSceneNow(scenes::kTrapDoor14Scene);
  for (int frame = 0; frame < 3600; ++frame) {
    world.Step(kFrame);
    const quizdown::TrapDoorsBehavior* round = Round();
    if (round && round->isTicking && round->clockTimeLeft <= quizdown::TrapDoorsBehavior::startClockTime - secondsIn) return;
  }
}

// `secondsIn` into the clock, then as many frames as the benchmark asks, starting the round over when its
// time is up (with `untilDrop`) or when the result is in.
void Frames(benchmark::State& state, float secondsIn, bool untilDrop) {
  platform::World world;
  scenes::RegisterAll(world);
  world.CreateObject("Player Bot").AddComponent<quizdown::PlayerBot>();
  StartRound(world, secondsIn);
  for (auto _ : state) {
    world.Step(kFrame);
    const quizdown::TrapDoorsBehavior* round = Round();
    const bool over = !round || (untilDrop ? !round->isTicking : quizdown::GameManager::Instance->isPaused);
    if (over) {
      state.PauseTiming();
      StartRound(world, secondsIn);
      state.ResumeTiming();
    }
  }
}

void BM_TrapDoorChoosingFrame(benchmark::State& state) { Frames(state, 0.5f, true); }
void BM_TrapDoorDropFrame(benchmark::State& state) { Frames(state, 11.9f, false); }

BENCHMARK(BM_TrapDoorChoosingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrapDoorDropFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
