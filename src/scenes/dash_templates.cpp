/*
 * Builds the dash course as named templates: the segments with two, three or four doors, the start
 * area, the finish, and the player's and the AIs' runners. Registration only stores the builders
 * under their names; each one then fills the root object it is given with shapes, volumes and
 * gameplay components, and stores pointers to the parts in those components so that they can work
 * them later. A segment is laid out along +z from its own origin, with the question and the
 * answers left empty. Doors, floors and lane positions share the same span and track constants, so
 * a change to one of those moves the looks and the colliders together.
 */
#include "scenes/dash_templates.h"

#include <string>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/door_object.h"
#include "levels/dash/door_swing.h"
#include "levels/dash/doors_behavior.h"
#include "levels/dash/finish.h"
#include "levels/dash/slower.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/ui_style.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/world_text.h"
#include "presentation/feedback_above.h"
#include "presentation/player_nameplate.h"
#include "scenes/contestant_parts.h"
#include "scenes/scene_kit.h"
#include "state/sound_cues.h"

namespace scenes::dash {

namespace {

using platform::Color;
using platform::GameObject;
using kit::Child;
using kit::Volume;
using platform::MeshKind;
using platform::Vec3;
using kit::Shape;
using kit::WorldLabel;  // read from behind the runners, down the track

// The look.
const Color kFloor = Color::Rgb(0xFFE2BD);
const Color kFloorStripe = Color::Rgb(0xFFF3E3);
const Color kUnderside = Color::Rgb(0xF6B98F);
const Color kRail = Color::Rgb(0xFF9EB4);
const Color kDoorFloor = Color::Rgb(0xD9CCFF);
const Color kPost = Color::Rgb(0xFFFFFF);
const Color kBoard = Color::Rgb(0xFFFFFF);
const Color kInk = Color::Rgb(0x1B2340);
const Color kRight = Color::Rgb(0x2EB872);
const Color kWrong = Color::Rgb(0xE5484D);
const Color kPad = Color::Rgb(0x2EC4B6);
const Color kChevron = Color::Rgb(0xFFFFFF);
const Color kFinishPost = Color::Rgb(0x5B5FEF);
// Doors in four colours that stay apart for every kind of colour vision; each is lettered as well.
const unsigned kDoorColours[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442};
// Picked with `index % 4`, as the colours are, so letter and colour stay paired; both arrays need
// four entries. A fifth door would be an A again.
const char* const kDoorLetters[] = {"A", "B", "C", "D"};

constexpr float kTrackMid = (kTrackLeft + kTrackRight) / 2;
constexpr float kTrackWidth = kTrackRight - kTrackLeft;
constexpr float kFloorThickness = 1;
constexpr float kVolumeHeight = 3;    // trigger volumes across the track
constexpr float kPostWidth = 0.3f;
constexpr float kPostDepth = 0.4f;
constexpr float kOpeningHeight = 3.2f;
constexpr float kSignHeight = 1.4f;
// The sign's middle: 3.2 + 0.7 + 0.05 = 3.95, so the sign spans 3.25 to 4.65 and clears the
// opening by 0.05.
constexpr float kSignY = kOpeningHeight + kSignHeight / 2 + 0.05f;
constexpr float kLabelSize = 0.55f;
constexpr float kSignMargin = 0.3f;  // what a grown label keeps clear of its sign's edges
// 3.2 + 1.4 + 0.4 = 5.0: a badge 0.75 high reaches down to 4.625, just behind the sign's top edge
// at 4.65, so the two look joined.
constexpr float kBadgeY = kOpeningHeight + kSignHeight + 0.4f;
constexpr float kPanelY = kBoardY;
constexpr float kPanelHeight = kBoardHeight;
constexpr float kQuestionSize = 0.6f;
// RIGHT! and WRONG! ride just above the player, near the camera: smaller than on the course.
constexpr float kFeedbackScale = 0.4f;
// The speed pad: a short trigger that speeds runners up while they cross it.
constexpr float kPadMultiplier = 1.6f;
constexpr float kPadWidth = 2.6f;
constexpr float kPadLength = 2.5f;
// The finish area: floor from behind the line to a wall the run-out of the AIs never reaches.
constexpr float kFinishFloorBack = -8;
constexpr float kFinishFloorAhead = 18;
constexpr float kConfettiDur = 2.5f;

}  // namespace

// Lays one stretch of track from `z0` to `z1` in the parent's coordinates, its walking surface at
// y = 0. `z1` must lie beyond `z0`, since their difference is used as a size.
void TrackFloor(GameObject& parent, const std::string& name, float z0, float z1, float undersideTrim) {
  const float length = z1 - z0;
  auto& slab = Shape(parent.world(), name, MeshKind::Box, kFloor, {kTrackMid, -kFloorThickness / 2, z0 + length / 2},
                     {kTrackWidth, kFloorThickness, length}, &parent.transform());
  // A unit box on the slab's own object: the slab's scale stretches it, so the solid floor stays
  // exactly as large as the one seen.
  Volume(slab.gameObject(), Vec3(0), Vec3(1), false);
  // Centred under the slab, so `undersideTrim` is shared between the ends: a trim of 1 takes 0.5
  // off each. Its top at y = -1 meets the slab's bottom.
  Shape(parent.world(), name + " Underside", MeshKind::RoundedBox, kUnderside,
        {kTrackMid, -kFloorThickness - 0.5f, z0 + length / 2}, {kTrackWidth - 1.2f, 1.0f, length - undersideTrim}, &parent.transform())
      .cornerRadius = 0.4f;
  // A rail 0.4 wide, set in by 0.2 from the edge, ends flush with the side of the slab. Rails get
  // no volume here: they are only seen.
  for (int side = -1; side <= 1; side += 2)
    Shape(parent.world(), name + " Rail", MeshKind::RoundedBox, kRail,
          {kTrackMid + static_cast<float>(side) * (kTrackWidth / 2 - 0.2f), 0.12f, z0 + length / 2}, {0.4f, 0.24f, length},
          &parent.transform())
        .cornerRadius = 0.1f;
  // Stripes are 1 deep and 6 apart, and stop short of the end so none hangs over it. From -8 to 18
  // they lie at -5, 1, 7 and 13; the next, 19, fails the test against 17.
  for (float z = z0 + 3; z < z1 - 1; z += 6)
    Shape(parent.world(), name + " Stripe", MeshKind::Box, kFloorStripe, {kTrackMid, 0.005f, z},
          {kTrackWidth - 1.4f, 0.01f, 1.0f}, &parent.transform());
}

namespace {

// A tick or a cross beside a feedback caption, in the plane facing the runners.
void Mark(GameObject& parent, bool tick, Color color) {
  // The marks stand near x = -2.4, left of the caption, which is itself moved 0.6 to the right to
  // make room.
  platform::World& w = parent.world();
  if (tick) {
    // The two strokes are turned about their middles, so the offsets are chosen to bring their
    // lower ends together near x = -2.4, y = -0.3. Changing a length or an angle means moving the
    // stroke as well.
    Shape(w, "Tick Short", MeshKind::RoundedBox, color, {-2.55f, -0.1f, 0}, {0.22f, 0.6f, 0.12f}, &parent.transform(), {0, 0, 40});
    Shape(w, "Tick Long", MeshKind::RoundedBox, color, {-2.15f, 0.15f, 0}, {0.22f, 1.1f, 0.12f}, &parent.transform(), {0, 0, -35});
  } else {
    Shape(w, "Cross A", MeshKind::RoundedBox, color, {-2.4f, 0, 0}, {0.22f, 1.0f, 0.12f}, &parent.transform(), {0, 0, 45});
    Shape(w, "Cross B", MeshKind::RoundedBox, color, {-2.4f, 0, 0}, {0.22f, 1.0f, 0.12f}, &parent.transform(), {0, 0, -45});
  }
}

// Builds a caption with its mark and returns it inactive, so it stays hidden until it is switched
// on.
GameObject& Feedback(GameObject& root, const std::string& name, const std::string& caption, bool tick, Color color) {
  GameObject& go = Child(root, name);
  // Scales the caption and the mark as one, being their parent: letters of size 1.3 come out at
  // 0.52.
  go.transform().SetLocalScale(Vec3(kFeedbackScale));
  go.AddComponent<quizdown::FeedbackAbove>().middleX = kTrackMid;
  auto& label = WorldLabel(Child(go, "Caption", {0.6f, 0, 0}), caption, 1.3f, color);
  label.mustRead = true;
  // Over the runners and their names, which crowd round the player as it comes through the doors.
  label.overScene = true;
  Mark(go, tick, color);
  go.SetActive(false);
  return go;
}

// Builds door `index` of a segment and the floor behind it, and returns the component that ties
// sign, animator and floor together. `zFloorStart` must be where the runway ends, or the track
// gets a gap or an overlap there.
quizdown::DoorObject& Door(GameObject& root, int doorCount, int index, float zFloorStart) {
  platform::World& w = root.world();
  const float doorWidth = (kDoorSpanRight - kDoorSpanLeft) / static_cast<float>(doorCount);
  // Posts are centred on the borders between doors, so each door loses half a post on either side:
  // a door 4 wide has an opening of 3.7.
  const float opening = doorWidth - kPostWidth;
  const float x = LaneX(doorCount, index);
  const Color colour = Color::Rgb(kDoorColours[index % 4]);

  GameObject& go = Child(root, "Door " + std::string(kDoorLetters[index % 4]), {x, 0, kSegmentDoorZ});
  // Only as wide as the opening, so the triggers of neighbouring doors stay a post's width apart
  // and never overlap.
  Volume(go, {0, kVolumeHeight / 2, 0}, {opening, kVolumeHeight, kPostDepth}, true);
  auto& door = go.AddComponent<quizdown::DoorObject>();
  door.animator = &go.AddComponent<platform::Animator>();

  // The answer on a sign in the door's colour, its letter on a badge above.
  Shape(w, "Sign", MeshKind::RoundedBox, colour, {0, kSignY, 0}, {doorWidth - 0.1f, kSignHeight, 0.3f}, &go.transform());
  // Runners come from -z, so the text must stand before the sign's near face: that is at -0.15,
  // the text at -0.2. The badge's letter and the board's question are set forward in the same way.
  door.answer = &WorldLabel(Child(go, "Answer", {0, kSignY, -0.2f}), "", kLabelSize, Color::Rgb(0xFFFFFF));
  kit::Legible(*door.answer);
  // The sign is 0.1 narrower than the door, so grown text keeps 0.1 clear at each side, and 0.15
  // above and below.
  door.answer->growWithin = {doorWidth - kSignMargin, kSignHeight - kSignMargin};
  Shape(w, "Badge", MeshKind::RoundedBox, kBoard, {0, kBadgeY, 0}, {0.75f, 0.75f, 0.25f}, &go.transform()).cornerRadius = 0.3f;
  WorldLabel(Child(go, "Letter", {0, kBadgeY, -0.16f}), kDoorLetters[index % 4], 0.55f, kInk);

  // Two leaves that swing forward when the player runs through.
  auto& swing = go.AddComponent<quizdown::DoorSwing>();
  swing.door = &door;
  const float leaf = opening / 2;
  for (int side = -1; side <= 1; side += 2) {
    // The hinge stands at the outer edge of the opening and the leaf hangs from it towards the
    // middle, so turning the hinge swings the leaf about its edge. With an opening of 3.7 the left
    // hinge is at -1.85 and its leaf reaches to 0.
    GameObject& hinge = Child(go, side < 0 ? "Left Hinge" : "Right Hinge", {static_cast<float>(side) * opening / 2, 0, 0});
    Shape(w, "Leaf", MeshKind::RoundedBox, colour, {-static_cast<float>(side) * leaf / 2, kOpeningHeight * 0.45f, 0},
          {leaf - 0.04f, kOpeningHeight * 0.8f, 0.08f}, &hinge.transform())
        .cornerRadius = 0.04f;
    (side < 0 ? swing.leftHinge : swing.rightHinge) = &hinge.transform();
  }

  // The floor behind the door. Its x scale times the collider's 4 is its width, so narrowing it to the
  // wrong-door values (scale 0.5, collider 4) leaves a floor 2 wide whose look matches its box.
  const float floorLength = kSegmentDoorZ + kDoorFloorLength - zFloorStart;
  // A child of the segment, not of the door, so that scaling the floor leaves the sign and the
  // leaves alone.
  GameObject& ground = Child(root, "Ground " + std::string(kDoorLetters[index % 4]),
                             {x, -kFloorThickness / 2, zFloorStart + floorLength / 2});
  ground.transform().SetLocalScale({doorWidth / 4, 1, floorLength});
  Volume(ground, Vec3(0), {4, 1, 1}, false);
  auto& surface = ground.AddComponent<quizdown::Slower>();
  // 1 leaves the speed as it is; the floor starts neutral, whichever door turns out to be right.
  surface.slowMultiplier = 1;
  surface.canMove = false;
  Shape(w, "Floor", MeshKind::Box, kDoorFloor, Vec3(0), {4, 1, 1}, &ground.transform());
  door.ground = &ground;
  return door;
}

// Builds a segment for `doorCount` doors, which must be at least 1 because the span is divided by
// it.
void BuildSegment(GameObject& root, int doorCount) {
  platform::World& w = root.world();
  root.SetTag("DashEnableMove");
  // The entry: a trigger across the whole track over the first unit of the segment. It sits on the
  // root, whose tag tells it from the lock further on.
  Volume(root, {kTrackMid, kVolumeHeight / 2, 0.5f}, {kTrackWidth, kVolumeHeight, 1}, true);
  auto& segment = root.AddComponent<quizdown::DoorsBehavior>();
  segment.length = kSegmentLength;

  // The near face of the posts, 0.2 before the doors' middle. The runway ends here and the door
  // floors begin here, so the ground has no seam to fall through.
  const float doorFloorStart = kSegmentDoorZ - kPostDepth / 2;
  TrackFloor(root, "Runway", 0, doorFloorStart);
  TrackFloor(root, "Run-out", kSegmentDoorZ + kDoorFloorLength, kSegmentLength);

  GameObject& lock = Child(root, "Disable Move");
  lock.SetTag("DashDisableMove");
  // Kept on a child because the root already carries the entry's tag and volume.
  Volume(lock, {kTrackMid, kVolumeHeight / 2, kSegmentDisableMoveZ}, {kTrackWidth, kVolumeHeight, 1}, true);

  // Pushed from A onwards, so `doors[i]` stands at `LaneX(doorCount, i)`, the same place as the
  // lane marker with that index.
  for (int i = 0; i < doorCount; ++i) segment.doors.push_back(&Door(root, doorCount, i, doorFloorStart));
  const float doorWidth = (kDoorSpanRight - kDoorSpanLeft) / static_cast<float>(doorCount);
  // One post more than there are doors, since neighbours share one: three doors take four posts.
  // They are solid, unlike the door triggers between them.
  for (int i = 0; i <= doorCount; ++i) {
    auto& post = Shape(w, "Post", MeshKind::RoundedBox, kPost,
                       {kDoorSpanLeft + doorWidth * static_cast<float>(i), (kOpeningHeight + kSignHeight) / 2, kSegmentDoorZ},
                       {kPostWidth, kOpeningHeight + kSignHeight, kPostDepth}, &root.transform());
    post.cornerRadius = 0.1f;
    Volume(post.gameObject(), Vec3(0), Vec3(1), false);
  }

  // The question on a board above the doors.
  GameObject& panel = Child(root, "Question Panel", {kTrackMid, kPanelY, kBoardZ});
  auto& board = Shape(w, "Board", MeshKind::RoundedBox, kBoard, Vec3(0),
                      {kDoorSpanRight - kDoorSpanLeft + 2 * kBoardOverhang, kPanelHeight, 0.3f}, &panel.transform());
  board.cornerRadius = 0.35f;
  // The course further on lies largely behind the board ahead: that part is not drawn.
  board.hidesWhatIsBehind = true;
  segment.questionText = &WorldLabel(Child(panel, "Question", {0, 0, -0.2f}), "", kQuestionSize, kInk);
  // Dark letters on the white board read best without the rim captions wear over the scene.
  kit::Legible(*segment.questionText).outlineWidth = 0;

  segment.goodText = &Feedback(root, "Right Feedback", "RIGHT!", true, kRight);
  segment.badText = &Feedback(root, "Wrong Feedback", "WRONG!", false, kWrong);

  // Left at the segment's origin here and handed over as `speederObject`. Its volume and looks are
  // children or components of this one object, so moving it moves the whole pad.
  GameObject& pad = Child(root, "Speed Pad");
  Volume(pad, {0, 0.6f, 0}, {kPadWidth, 1.2f, kPadLength}, true);
  auto& boost = pad.AddComponent<quizdown::Slower>();
  boost.slowMultiplier = kPadMultiplier;
  boost.canMove = true;
  boost.sound = quizdown::cue::kSpeedPad;
  Shape(w, "Pad", MeshKind::RoundedBox, kPad, {0, 0.03f, 0}, {kPadWidth, 0.06f, kPadLength}, &pad.transform()).cornerRadius = 0.1f;
  for (float z : {-0.6f, 0.5f})
    for (int side = -1; side <= 1; side += 2)
      Shape(w, "Chevron", MeshKind::Box, kChevron, {static_cast<float>(side) * 0.36f, 0.07f, z}, {0.95f, 0.02f, 0.22f},
            &pad.transform(), {0, static_cast<float>(side) * 40.0f, 0});
  segment.speederObject = &pad;
}

void BuildFinish(GameObject& root) {
  platform::World& w = root.world();
  // Starts at the line itself, z = 0, and is 0.5 deep and 4 high.
  Volume(root, {kTrackMid, 2, 0.25f}, {kTrackWidth, 4, 0.5f}, true);
  auto& finish = root.AddComponent<quizdown::Finish>();

  TrackFloor(root, "Finish Floor", kFinishFloorBack, kFinishFloorAhead);
  // 0.6 deep and set back by 0.3, so its far face is flush with the end of the floor. It is solid,
  // as the wall behind the start is.
  auto& wall = Shape(w, "End Wall", MeshKind::RoundedBox, kRail, {kTrackMid, 1.5f, kFinishFloorAhead - 0.3f},
                     {kTrackWidth, 3, 0.6f}, &root.transform());
  Volume(wall.gameObject(), Vec3(0), Vec3(1), false);

  // A chequered line under an arch.
  constexpr int squares = 26;
  // Derived from the track's width, so the squares always fill it exactly. Their tops at y = 0.02
  // lie above the floor's stripes at 0.01, so the stripe near the line cannot show through them.
  const float square = kTrackWidth / squares;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < squares; ++i)
      Shape(w, "Check", MeshKind::Box, (i + row) % 2 == 0 ? Color::Rgb(0xFFFFFF) : kInk,
            {kTrackLeft + square * (static_cast<float>(i) + 0.5f), 0.01f, square * (static_cast<float>(row) + 0.5f)},
            {square, 0.02f, square}, &root.transform());
  // The posts stand outside the track, their inner faces 0.2 beyond its edge. Their outer faces
  // are 0.8 beyond it, which is why the beam is 1.6 wider than the track.
  for (int side = -1; side <= 1; side += 2)
    Shape(w, "Arch Post", MeshKind::RoundedBox, kFinishPost,
          {kTrackMid + static_cast<float>(side) * (kTrackWidth / 2 + 0.5f), 2.75f, 0.25f}, {0.6f, 5.5f, 0.6f}, &root.transform());
  Shape(w, "Arch Beam", MeshKind::RoundedBox, kFinishPost, {kTrackMid, 5.6f, 0.25f}, {kTrackWidth + 1.6f, 1.2f, 0.6f},
        &root.transform());
  WorldLabel(Child(root, "Banner", {kTrackMid, 5.6f, -0.1f}), "FINISH", 0.9f, Color::Rgb(0xFFFFFF));

  // The tilt takes the opposite sign of the side, so the two cannons mirror each other: 20 degrees
  // on the left, -20 on the right.
  for (int side = -1; side <= 1; side += 2)
    finish.confettiCannons.push_back(&kit::ConfettiCannon(root, {kTrackMid + static_cast<float>(side) * (kTrackWidth / 2 - 0.3f), 0.6f, 0.8f},
                                                          static_cast<float>(-side) * 20.0f, kFinishPost, kConfettiDur));
}

void BuildStartArea(GameObject& root) {
  platform::World& w = root.world();
  // Ends at z = 0, where the first segment's runway begins.
  TrackFloor(root, "Start Floor", -kStartAreaLength, 0);
  auto& wall = Shape(w, "Back Wall", MeshKind::RoundedBox, kRail, {kTrackMid, 1.0f, -kStartAreaLength + 0.3f},
                     {kTrackWidth, 2, 0.6f}, &root.transform());
  Volume(wall.gameObject(), Vec3(0), Vec3(1), false);
  for (int side = -1; side <= 1; side += 2)
    Shape(w, "Start Post", MeshKind::RoundedBox, kPost,
          {kTrackMid + static_cast<float>(side) * (kTrackWidth / 2 + 0.4f), 2.4f, -1.0f}, {0.5f, 4.8f, 0.5f}, &root.transform());
  Shape(w, "Start Beam", MeshKind::RoundedBox, kRail, {kTrackMid, 4.9f, -1.0f}, {kTrackWidth + 1.3f, 0.9f, 0.5f}, &root.transform());
  WorldLabel(Child(root, "Start Banner", {kTrackMid, 4.9f, -1.3f}), "START", 0.7f, Color::Rgb(0xFFFFFF));
}

// Adds a particle effect on a child of its own at height `y`, so it moves with the runner. The
// reference is to a component the child owns.
platform::ParticleEffect& Effect(GameObject& runner, const std::string& name, const std::string& kind, float y, bool loop) {
  auto& effect = Child(runner, name, {0, y, 0}).AddComponent<platform::ParticleEffect>();
  effect.kind = kind;
  effect.loop = loop;
  return effect;
}

void BuildPlayerRunner(GameObject& root) {
  // Has to come first: it puts the animator and the rigidbody on the root, and the lookups below
  // read them from there.
  auto& look = PlayerBody(root, kRunnerLayer, false);  // moved to its place every step: nothing to fall
  auto& runner = root.AddComponent<quizdown::DashPlayerController>();
  runner.animator = root.GetComponent<platform::Animator>();
  runner.flag = &look;
  runner.rb = root.GetComponent<platform::Rigidbody>();
  GameObject& dash = Child(root, "Dash Effect", {0, 0.2f, 0});
  auto& speed = dash.AddComponent<platform::ParticleEffect>();
  speed.kind = "speed";
  speed.loop = true;
  speed.playOnAwake = true;
  // Effect and object go together: the effect is set to play on waking, and the object is kept off
  // until the dash is shown.
  dash.SetActive(false);
  runner.dashEffect = &dash;
  runner.psHappy = &Effect(root, "Happy", "happy", 1.7f, true);
  runner.psAngry = &Effect(root, "Angry", "angry", 1.7f, true);
  PlayerNameTag(root);
}

void BuildAiRunner(GameObject& root) {
  root.SetTag("AI");
  // On the same layer as the player, and the scene switches off collisions of that layer with
  // itself, so runners pass through each other. Gravity is on here, so an AI needs solid floor
  // under it all along the course.
  auto& look = ContestantBody(root, kRunnerLayer, true);
  auto& runner = root.AddComponent<quizdown::DashAiController>();
  runner.animator = root.GetComponent<platform::Animator>();
  runner.flag = &look;
  runner.rb = root.GetComponent<platform::Rigidbody>();
  runner.psHappy = &Effect(root, "Happy", "happy", 1.7f, true);
  runner.psAngry = &Effect(root, "Angry", "angry", 1.7f, true);
  runner.nameText = &Nameplate(root, Color::Rgb(0xFFFFFF));
}

}  // namespace

// The middle of door `door`, counted from 0. With a span from -6 to 6 and three doors the middles
// are -4, 0 and 4. A count of 0 or less is treated as 1 to avoid dividing by zero; `door` itself
// is not checked, so one out of range gives a place outside the span.
float LaneX(int doorCount, int door) {
  const float width = (kDoorSpanRight - kDoorSpanLeft) / static_cast<float>(doorCount > 0 ? doorCount : 1);
  return kDoorSpanLeft + width * (static_cast<float>(door) + 0.5f);
}

// Must run before a dash scene is built, because the scene spawns these templates by name.
void RegisterDashTemplates(platform::World& world) {
  auto& registry = world.registry();
  // A builder receives only the root, so the door count is fixed in a small lambda for each
  // segment.
  registry.AddTemplate(kSegment2Doors, [](GameObject& root) { BuildSegment(root, 2); });
  registry.AddTemplate(kSegment3Doors, [](GameObject& root) { BuildSegment(root, 3); });
  registry.AddTemplate(kSegment4Doors, [](GameObject& root) { BuildSegment(root, 4); });
  registry.AddTemplate(kFinishLine, BuildFinish);
  registry.AddTemplate(kStartArea, BuildStartArea);
  registry.AddTemplate(kPlayerRunner, BuildPlayerRunner);
  registry.AddTemplate(kAiRunner, BuildAiRunner);
}

}  // namespace scenes::dash
