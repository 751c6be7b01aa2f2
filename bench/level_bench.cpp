// One frame of the largest scene of every level kind, headless (the game's own work, without drawing),
// played by the bot as in the sim; for the kinds with two phases, a stretch of each.
#include <benchmark/benchmark.h>

#include "harness/level_frames.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "levels/gapjump/gapjump_race.h"
#include "levels/rapidfire/rapid_fire_behavior.h"
#include "levels/trapdoor/trap_doors_behavior.h"
#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_player_controller.h"
#include "match/game_manager.h"
#include "scenes/dash_scenes.h"
#include "scenes/gapjump_scenes.h"
#include "scenes/rapid_fire_scenes.h"
#include "scenes/trapdoor_scenes.h"
#include "scenes/windup_scenes.h"

namespace {

using bench::InPlayAfter;
using bench::LevelFrames;
using bench::SettledOrAfter;
using platform::World;

// The dash: twelve runners, from the end of the intro until the leaders are a segment short of the line.
void BM_DashSceneFrame(benchmark::State& state) {
  LevelFrames(state, scenes::kDash4QScene, InPlayAfter(300), SettledOrAfter(1500));
}
// The same on a phone held sideways, where play's camera also works out how low it must come.
void BM_DashSceneFrameLandscape(benchmark::State& state) {
  LevelFrames(state, scenes::kDash4QScene, InPlayAfter(300), SettledOrAfter(1500), 1.0, {1920, 1080});
}

// Gap jump: 22 opponents running, thinking at the gaps and jumping, the bot typing into the field (right
// six times in ten, so it also submits, erases and retypes), the place and progress bar.
bool GapJumpRunning(const World&, long) {
  const auto* director = quizdown::GameManager::Instance.Get();
  const auto* race = director ? dynamic_cast<quizdown::GapJumpRace*>(director->levelKind.Get()) : nullptr;
  return race && race->gapJumpPlayer && race->gapJumpPlayer->hasStarted;
}
void BM_GapJumpFrame(benchmark::State& state) {
  LevelFrames(state, scenes::kGapJump4QScene, GapJumpRunning, SettledOrAfter(60 * 240), 0.6);
}

// In play: no tutorial holding the clock, the round not settled.
bool InPlay(const World& world) {
  const quizdown::GameManager* director = quizdown::GameManager::Instance.Get();
  return director && !director->isPaused && world.time().timeScale == 1.0f;
}

const quizdown::TrapDoorsBehavior* TrapDoor() { return quizdown::TrapDoorsBehavior::Instance.Get(); }

// Trap door: fourteen opponents thinking, running and standing on their doors while the clock runs;
// then the drop, when two doors and everyone on them fall.
void BM_TrapDoorChoosingFrame(benchmark::State& state) {
  LevelFrames(
      state, scenes::kTrapDoor14Scene,
      [](const World& world, long) {
        return InPlay(world) && TrapDoor() && TrapDoor()->isTicking &&
               TrapDoor()->clockTimeLeft <= quizdown::TrapDoorsBehavior::startClockTime - 0.5f;
      },
      [](const World&, long) { return !TrapDoor() || !TrapDoor()->isTicking; });
}
void BM_TrapDoorDropFrame(benchmark::State& state) {
  LevelFrames(
      state, scenes::kTrapDoor14Scene,
      [](const World& world, long) {
        return InPlay(world) && TrapDoor() && TrapDoor()->isTicking &&
               TrapDoor()->clockTimeLeft <= quizdown::TrapDoorsBehavior::startClockTime - 11.9f;
      },
      SettledOrAfter(60 * 120));
}

const quizdown::WindUpBehavior* WindUp() { return quizdown::WindUpBehavior::Instance.Get(); }

// Wind-up: nine opponents thinking while the bot turns the dial; then ten flyers under thrust, landing,
// the scoreboard filling.
void BM_WindUpAnsweringFrame(benchmark::State& state) {
  LevelFrames(
      state, scenes::kWindUp10Scene, [](const World& world, long) { return InPlay(world) && WindUp() && WindUp()->isTicking; },
      [](const World&, long) { return !WindUp() || !WindUp()->isTicking; });
}
void BM_WindUpFlightFrame(benchmark::State& state) {
  LevelFrames(
      state, scenes::kWindUp10Scene,
      [](const World&, long) { return WindUp() && WindUp()->player && WindUp()->player->isFlying; },
      SettledOrAfter(60 * 120));
}

const quizdown::RapidFireBehavior* RapidFire() { return quizdown::RapidFireBehavior::Instance.Get(); }

// The final, on each stage: four contestants, the board and the gauge, mid-round, the bot tapping answers.
void BM_RapidFireFrame(benchmark::State& state, const char* scene) {
  LevelFrames(
      state, scene, [](const World& world, long) { return InPlay(world) && RapidFire() && RapidFire()->isTicking; },
      [](const World&, long) { return !RapidFire() || !RapidFire()->isTicking; });
}

BENCHMARK(BM_DashSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DashSceneFrameLandscape)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GapJumpFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrapDoorChoosingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrapDoorDropFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindUpAnsweringFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindUpFlightFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RapidFireFrame, studio, scenes::kRapidFireStudioScene)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RapidFireFrame, sky, scenes::kRapidFireSkyScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
