#pragma once
#include <string>

#include "platform/world.h"

namespace scenes::gapjump {

// The gap-jump course's geometry, shared by its templates and the scenes that place runners on it. The
// track is as wide as the dash track (so the start area is shared), x across it, z along it (+z
// forward), the floor's top at y = 0.
inline constexpr float kTrackLeft = -5.0f;
inline constexpr float kTrackRight = 8.0f;
// A segment's track from its entry to the gap. The director spaces the segments by this plus the gap.
inline constexpr int kSegmentLength = 26;
inline constexpr float kGapLength = 6.0f;
// The stop trigger's near face, this far before the gap: a runner of any size stops with its body on the
// track, and the jump from there lands well inside the next segment's landing trigger (see the tests).
inline constexpr float kStopBeforeGap = 2.5f;
inline constexpr float kLandingDepth = 5.0f;    // the landing trigger, from the segment's entry
inline constexpr float kLandingHeight = 0.35f;  // low: only a runner coming down onto the floor is in it
// The finish line stands this far past the landing on the finish floor (the run-out behind the line of
// the shared finish template then starts exactly at the landing).
inline constexpr float kFinishRunIn = 8.0f;

// Physics layer of the runners: they pass through each other.
inline constexpr int kRunnerLayer = 8;
// Height of a runner's middle above its feet, where its object's origin is.
inline constexpr float kRunnerCentreY = 0.9f;

inline constexpr const char* kSegment = "Gap Jump Segment";
inline constexpr const char* kPlayerRunner = "Gap Jump Player Runner";
inline constexpr const char* kAiRunner = "Gap Jump AI Runner";

// The finish template of a course of `segments` segments. The director places it at segments x length +
// 23.15, which moves against the last landing as the count changes; each count has its own template
// whose floor starts at that landing.
std::string FinishTemplate(int segments);
// Where the finish template of a course of `segments` segments has its landing, from its origin.
float FinishLandingZ(int segments);

// The gap segment, a finish for each count in [1, maxSegments], and the two runners.
void RegisterGapJumpTemplates(platform::World& world, int maxSegments);

}  // namespace scenes::gapjump
