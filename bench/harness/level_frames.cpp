/*
 * Counts heap allocations by replacing the program's global operator new and delete, and
 * benchmarks a stretch of a level round one frame at a time. LevelFrames keeps one world for the
 * whole run. StartRound loads the scene into it and steps it until the `from` predicate holds,
 * both at the start and each time `to` ends a stretch. The predicates get the frame count from the
 * caller and look up the round's state through the GameManager singleton.
 */
#include "harness/level_frames.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "match/ai_manager.h"
#include "match/game_manager.h"
#include "platform/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/world.h"
#include "questions/question_manager.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  // Relaxed order is enough because the counter is only a total: no other data is published
  // through it.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

long long Allocations() { return allocations.load(std::memory_order_relaxed); }

RoundMoment InPlayAfter(long frames) {
  return [frames](const platform::World& world, long since) {
    const quizdown::GameManager* director = quizdown::GameManager::Instance.Get();
    return since >= frames && director && !director->isPaused && world.time().timeScale == 1.0f;
  };
}

RoundMoment SettledOrAfter(long frames) {
  return [frames](const platform::World&, long since) {
    const quizdown::GameManager* director = quizdown::GameManager::Instance.Get();
    // A missing director ends the stretch here, while InPlayAfter treats it as not yet in play.
    return since >= frames || !director || director->isPaused;
  };
}

namespace {

constexpr long kLongestWait = 60 * 120;  // frames a round may take to reach its stretch

// Loads the scene as a round of its own (a full question pool, fresh opponent names) and plays it until
// `from`; false when it never gets there.
bool StartRound(platform::World& world, const std::string& scene, const RoundMoment& from, long& frames) {
  if (quizdown::QuestionManager::Instance) quizdown::QuestionManager::Instance->InitQuestions();
  if (quizdown::AiManager::Instance) quizdown::AiManager::Instance->StartRound();
  if (!world.LoadSceneNow(scene)) return false;
  // `frames` belongs to the caller and keeps counting from here. With InPlayAfter(300) and
  // SettledOrAfter(1500), a round in play at frame 300 is measured for at most 1200 frames.
  for (frames = 0; frames < kLongestWait && !from(world, frames); ++frames) world.Step(quizdown::SimRunner::kFrame);
  return frames < kLongestWait;
}

}  // namespace

void LevelFrames(benchmark::State& state, const std::string& scene, const RoundMoment& from, const RoundMoment& to,
                 double skill, platform::Vec2 screen) {
  platform::Services services;
  // The fixed seed gives every run the same random sequence, so timings stay comparable.
  services.random = std::make_unique<platform::Random>(1);
  platform::World world(std::move(services));
  world.SetScreenSize(screen);
  scenes::RegisterAll(world);
  world.CreateObject("Player Bot").AddComponent<quizdown::PlayerBot>().choices.skill = skill;
  long frames = 0;
  if (!StartRound(world, scene, from, frames)) {
    state.SkipWithError(("the round of '" + scene + "' never reached the measured stretch").c_str());
    return;
  }
  long long frameAllocations = 0, measured = 0, allocatingFrames = 0, rounds = 1;
  for (auto _ : state) {
    // Read right around the step, so that allocations made while reloading a round stay out of the
    // count.
    const long long before = Allocations();
    world.Step(quizdown::SimRunner::kFrame);
    const long long made = Allocations() - before;
    frameAllocations += made;
    allocatingFrames += made > 0 ? 1 : 0;
    ++measured;
    if (to(world, ++frames)) {
      state.PauseTiming();
      ++rounds;
      if (!StartRound(world, scene, from, frames)) state.SkipWithError("the round did not reach its stretch again");
      state.ResumeTiming();
    }
  }
  // With no measured frame the result is 0 instead of a division by zero; 3 allocating frames in
  // 1200 give 0.0025.
  const auto perFrame = [&](long long n) { return measured ? static_cast<double>(n) / static_cast<double>(measured) : 0.0; };
  state.counters["allocs_per_frame"] = perFrame(frameAllocations);
  state.counters["allocating_frames"] = perFrame(allocatingFrames);
  state.counters["rounds"] = static_cast<double>(rounds);
  state.counters["colliders"] = static_cast<double>(world.physics().colliders().size());
  state.counters["bodies"] = static_cast<double>(world.physics().bodies().size());
}

}  // namespace bench
