#pragma once
#include <string>

#include "platform/world.h"

namespace scenes::dash {

// The dash course's geometry, shared by its templates and the scenes that place runners and lane markers
// on it. x runs across the track, z along it (+z forward), the floor's top at y = 0.
inline constexpr float kTrackLeft = -5.0f;  // floor edges
inline constexpr float kTrackRight = 8.0f;
inline constexpr float kDoorSpanLeft = -4.5f;  // outer faces of the door frames' end posts
inline constexpr float kDoorSpanRight = 7.5f;
inline constexpr float kSegmentLength = 62.0f;
inline constexpr float kSegmentDoorZ = 46.0f;        // the door frames, from the segment's entry
inline constexpr float kSegmentDisableMoveZ = 40.0f;  // steering locks here and the runner takes a lane
inline constexpr float kDoorFloorLength = 12.0f;      // the floor behind each door

// What play's camera keeps in view of a segment: the question board's middle, height and depth (its width
// is the door span and a little), and the top of the door row's letter badges.
inline constexpr float kBoardY = 7.0f;
inline constexpr float kBoardHeight = 2.6f;
inline constexpr float kBoardZ = kSegmentDoorZ + 0.3f;
inline constexpr float kBoardOverhang = 0.2f;  // beyond the door span at each side
inline constexpr float kDoorRowTop = 5.4f;

// Physics layer of the runners: they pass through each other, never pushing one another into a post.
inline constexpr int kRunnerLayer = 8;

inline constexpr const char* kSegment2Doors = "Dash Segment 2 Doors";
inline constexpr const char* kSegment3Doors = "Dash Segment 3 Doors";
inline constexpr const char* kSegment4Doors = "Dash Segment 4 Doors";
inline constexpr const char* kFinishLine = "Dash Finish";
inline constexpr const char* kStartArea = "Dash Start Area";  // the floor the runners start on, behind z = 0
inline constexpr const char* kPlayerRunner = "Dash Player Runner";
inline constexpr const char* kAiRunner = "Dash AI Runner";

// The middle of door `door` (0 = leftmost) of a segment with `doorCount` doors: the lanes the player
// snaps to and the speed pad's x values (for four doors) are these.
float LaneX(int doorCount, int door);

inline constexpr float kStartAreaLength = 14.0f;

// A solid slab of floor across the whole track from z0 to z1, top at y = 0, with its rails, stripes and
// underside (`undersideTrim` shorter than the slab, centred under it). The gap-jump course's track is made
// of it too.
void TrackFloor(platform::GameObject& parent, const std::string& name, float z0, float z1, float undersideTrim = 0);

// Door segments with 2, 3 and 4 doors, the finish line, the start area and the two runners.
void RegisterDashTemplates(platform::World& world);

}  // namespace scenes::dash
