#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/math.h"

namespace platform {
class World;
}

namespace bench {

// Heap allocations the process has made so far: every operator new of a program linking the harness counts.
long long Allocations();

// When a stretch of a round begins and ends, from the frames since the scene was loaded and whatever the
// predicate reads off the running round.
using RoundMoment = std::function<bool(const platform::World& world, long framesSinceLoad)>;

// Moments every kind has: the round in play (past the intro, no tutorial holding the clock, not settled)
// after at least `frames` frames, and the round settled or `frames` frames gone.
RoundMoment InPlayAfter(long frames);
RoundMoment SettledOrAfter(long frames);

// Frames of one level scene as the sim plays it: the game's scenes, a seeded random, the bot in the
// player's part (right with the chance `skill`). The round is loaded and played, untimed, until `from` holds; then each
// benchmark iteration is one frame, and once `to` holds the round is loaded and played to `from` again,
// untimed. Reports the heap allocations per frame and the share of frames that allocate. `screen` is the
// screen's size in pixels: a portrait phone's unless given.
void LevelFrames(benchmark::State& state, const std::string& scene, const RoundMoment& from, const RoundMoment& to,
                 double skill = 1.0, platform::Vec2 screen = platform::Vec2(1080, 1920));

}  // namespace bench
