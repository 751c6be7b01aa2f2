/*
 * Builds a world over test services and drives it frame by frame. Preferences and the log belong
 * to the harness, so they outlive each world that Restart replaces.
 */
#include "support/test_world.h"

#include <cmath>

namespace testing_support {

TestWorld::TestWorld(Setup setup, std::uint64_t seed) : setup_(std::move(setup)), seed_(seed) { Build(); }

TestWorld::~TestWorld() = default;

void TestWorld::Build() {
  platform::Services services;
  services.prefs = std::make_unique<ForwardingPreferenceStore>(prefs_);
  auto random = std::make_unique<platform::ScriptedRandom>(seed_);
  // Taken before the move; the world owns the object, so this pointer is valid only until the next
  // Build.
  random_ = random.get();
  services.random = std::move(random);
  services.clock = std::make_unique<platform::FixedClock>(platform::LocalDateTime{2026, 6, 1, 12, 0, 0});
  world_ = std::make_unique<platform::World>(std::move(services));
  if (setup_) setup_(*world_);
}

void TestWorld::Restart() {
  // The old world goes first, so two never share the preferences.
  world_.reset();
  Build();
}

void TestWorld::Step(int frames, float realSeconds) {
  for (int i = 0; i < frames; ++i) world_->Step(realSeconds);
}

void TestWorld::StepSeconds(double seconds, float realSeconds) {
  // The small allowance absorbs rounding: a quotient of 30.0000001 gives 30 frames, not 31.
  const int frames = static_cast<int>(std::ceil(seconds / realSeconds - 1e-6));
  Step(frames, realSeconds);
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames, float realSeconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    world_->Step(realSeconds);
  }
  // Looks once more, since the last step may have met the condition.
  return condition();
}

void TestWorld::Tap(platform::Vec2 p) {
  PointerDown(p);
  Step();
  PointerUp(p);
  Step();
}

}  // namespace testing_support
