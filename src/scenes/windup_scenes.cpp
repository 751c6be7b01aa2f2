#include "scenes/windup_scenes.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "levels/windup/wind_up_ai_controller.h"
#include "levels/windup/wind_up_arrow_behavior.h"
#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_board_show.h"
#include "levels/windup/wind_up_camera_focus.h"
#include "levels/windup/wind_up_player_controller.h"
#include "levels/windup/wind_up_question_board_behavior.h"
#include "levels/windup/wind_up_scoreboard_behavior.h"
#include "levels/windup/wind_up_scoreboard_slot.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "platform/animation/animator.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/sky_gradient.h"
#include "platform/graphics/ui_style.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/world_text.h"
#include "presentation/hide_on_show.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/player_nameplate.h"
#include "presentation/verdict_mark.h"
#include "scenes/level_scene_base.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_kit.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;
using kit::Child;
using kit::Volume;
using platform::MeshKind;
using platform::Vec2;
using platform::Vec3;

// ---- Tuning ----
// Thrust is scaled by the physics step twice before it moves a body (once by the flyer, once as an
// acceleration): a field of A gives 0.02 A m/s² at the 0.02 s step. Gravity is 9.81.
// Up: 700 gives 14 m/s², so a flyer leaves the block about 70 % into the ascent and climbs while it holds.
constexpr float kMaxUpAcceleration = 700.0f;
// Forward: 100 gives 2 m/s² at a flight factor of 1. Measured flights: factor 0.3 about 4 m in 4.3 s,
// 1 about 25 m in 5.7 s, 3 about 270 m in 10.2 s: every landing well inside 15 s of take-off.
constexpr float kForwardAcceleration = 100.0f;
constexpr float kAscentTime = 1.5f;
constexpr float kDescentTime = 1.6f;
constexpr float kStandardHoldTime = 1.0f;
// A score of 3 flies with the factor 1. An AI answers about five questions a round at 14 to 38 %, so most
// end between 0 and 4 and fly 5 to 40 m; a player who answers most questions right passes 9 and flies the
// longest flight there is.
constexpr float kStandardMultiScore = 3.0f;
const Vec2 kFlightFactorRange{0.3f, 3.0f};
// Each right answer's difficulty is multiplied by a draw from this range at take-off: close scores trade
// places, far ones do not.
const Vec2 kRandomMultiplierRange{0.8f, 1.25f};

// The stage: the flyers stand in a row on the starting block facing +z; the dial board lies flat in front
// of the camera; the floor runs on from the block's edge, lower, so the flyers glide down onto it.
// Two staggered rows keep the field narrow enough to fit across a phone held upright; each row measures
// its distances from its own line, so the back row gains nothing.
constexpr float kRowSpacing = 1.3f;
constexpr float kBackRowZ = 1.7f;
constexpr int kFrontRowSize = 5;
constexpr float kBlockBack = -2.0f;
constexpr float kBlockFront = 3.6f;
constexpr float kBlockWidth = 15.0f;
constexpr float kFloorStartZ = 4.6f;
constexpr float kFloorLength = 420.0f;
constexpr float kFloorTop = -1.5f;
constexpr float kFloorWidth = 18.0f;
constexpr float kMarkerSpacing = 10.0f;  // a distance marker every 10 m

// The dial board: its centre, the dial's radius and where the answers stand around it.
const Vec3 kBoardCentre{0, 0.35f, -4.2f};
constexpr float kBoardRadius = 2.3f;
constexpr float kTipRadius = 1.55f;   // the arrow's tip, and the middle of the answer zones
constexpr float kZoneArc = 1.7f;       // tangential width of a zone: about 65 degrees of the dial each
// Each answer's spot: a rounded pad square to the screen, as wide as keeps a gap to its neighbour for the
// arrow, and pulled in from the tip's circle so its corners stay on the disc. The answer stands on it.
constexpr float kSpotRadius = 1.4f;
const Vec2 kSpotSize{1.7f, 1.1f};
constexpr float kSpotCorner = 0.35f;
// The letters stand on chips of their spot's colour beside the disc: dark and small, unlike the answers.
constexpr float kChipRadius = kBoardRadius + 0.3f;
constexpr float kChipSize = 0.4f;
constexpr float kLetterSize = 0.2f;
// The question floats above the row of flyers, hanging from its top line just under the clock, so a
// longer question grows down over the row rather than up under the clock (the back row's names that
// would cover it are hidden); answers lie on their zones.
const Vec3 kQuestionAt{0, 4.62f, 4.2f};  // from the board's centre: the top of the first line
constexpr float kQuestionSize = 0.42f;
constexpr float kQuestionRoom = 5.0f;  // the widest a grown question may be: inside the screen's sides
constexpr float kAnswerSize = 0.3f;
// An answer's room on its spot, facing the camera: the pad's width, and about as much height as the pad
// shows when looked down on; a longer answer breaks into lines and, if it must, is drawn smaller.
const Vec2 kAnswerRoom{kSpotSize.x - 0.08f, 0.75f};
constexpr float kAnswerLift = 0.12f;  // above the pad
constexpr int kDragPlaneLayer = 9;
constexpr int kFlyerLayer = 8;

// Cameras: the intro sweeps over the row; play looks down on the board and the row, then follows the
// player's flight from behind and above; the finish camera turns to the player's face.
const Vec3 kIntroCameraPosition{0, 9.0f, -17.0f};
const Vec3 kIntroCameraEuler{22, 0, 0};
const Vec3 kBoardFocus{0, 0.6f, -1.6f};
// On a landscape screen the question stands to the right of the dial, at the dial's depth, and the camera
// aims between them, the dial on the left of the screen.
const Vec3 kWideQuestionAt{5.0f, 2.4f, 1.5f};  // from the board's centre: the top of the first line
const Vec3 kWideFocus = kBoardCentre + Vec3(2.7f, 0.5f, 1.6f);
// The judged answer's tick or cross and word, just over the prompt's band under play.
constexpr float kVerdictBottom = kHudBottomBandHeight + 10;
const Vec2 kVerdictSize{440, 120};
// On a landscape screen the verdict and the prompt stand under the question, beside the dial: as far right
// of the middle as the question stands there (the view keeps its height in canvas units, so that holds on
// every landscape shape).
constexpr float kWideRightColumn = 430;
constexpr float kWideVerdictBottom = 200;
const Vec2 kWidePromptAt{kWideRightColumn, 30};
const Vec2 kWidePromptSize{940, 150};
const Vec3 kPlayFollowOffset{0, 7.6f, -9.4f};
const Vec3 kFlightOffset{0, 0, 2.0f};  // the camera looks a little ahead of the flyer
const Vec3 kFinishFollowOffset{0, 2.0f, 5.5f};

// Answer colours that stay apart for every kind of colour vision, and deep enough that the white answers
// on them keep a contrast of 4.5:1; each zone is lettered as well.
const unsigned kZoneColours[] = {0xB35900, 0x1F6FD1, 0x0B7A45, 0x9C3FA3};
const char* const kZoneLetters[] = {"A", "B", "C", "D"};
// Zone N's angle about the dial, degrees from +z: A far left, B far right, C near left, D near right. The
// arrow rests at 0, between A and B, so a release without a turn answers nothing.
const float kZoneAngles[] = {-45, 45, -135, 135};

constexpr float kNameplateY = 2.55f;
constexpr float kNameplateStagger = 0.4f;  // every other name sits higher, so neighbours' names never meet

const unsigned kFlyerColours[] = {0x3D8BFF, 0x43C46B, 0xB86BFF, 0xFF5C8A, 0xFFC93C,
                                  0x2EC4B6, 0x9B5DE5, 0xF25F5C, 0x7BD66B, 0x4CC9F0};
constexpr unsigned kPlayerColour = 0xFF7B3A;
const Color kBlock = Color::Rgb(0xFFC4A8);
const Color kFloor = Color::Rgb(0xFFE2BD);
const Color kStripe = Color::Rgb(0xFFF3E3);
const Color kBoardColour = Color::Rgb(0xFFFFFF);
const Color kInk = Color::Rgb(0x1B2340);
const Color kArrow = Color::Rgb(0xE5484D);
const Color kHat = Color::Rgb(0x5B5FEF);
const Color kPropeller = Color::Rgb(0xFFD23F);

struct WindUpScene {
  const char* name;
  int opponents;
};
constexpr WindUpScene kScenes[] = {{kWindUp8Scene, 7}, {kWindUp10Scene, 9}};

platform::WorldText& WorldLabel(GameObject& go, const std::string& text, float size, Color color, bool faceCamera) {
  auto& label = go.AddComponent<platform::WorldText>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.faceCamera = faceCamera;
  return label;
}

Vec3 OnDial(float degrees, float radius, float y = 0) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {std::sin(r) * radius, y, std::cos(r) * radius};
}

// ---- flyer templates ----

platform::ParticleEffect& Effect(GameObject& flyer, const std::string& name, const std::string& kind, Vec3 at, bool loop) {
  auto& effect = Child(flyer, name, at).AddComponent<platform::ParticleEffect>();
  effect.kind = kind;
  effect.loop = loop;
  return effect;
}

// What both flyers are made of: an upright body that falls, a box, the animation state, the bean, and a
// propeller hat with its particles.
void FlyerBody(GameObject& root, quizdown::WindUpFlyer& flyer) {
  root.SetLayer(kFlyerLayer);
  auto& body = root.AddComponent<platform::Rigidbody>();
  body.freezeRotation = true;
  Volume(root, {0, 0.75f, 0}, {0.9f, 1.5f, 0.9f}, false);
  flyer.animator = &root.AddComponent<platform::Animator>();
  flyer.rb = &body;
  flyer.flag = &root.AddComponent<platform::CharacterVisual>();
  platform::World& w = root.world();
  GameObject& hat = Child(root, "Hat", {0, 1.55f, 0});
  kit::Shape(w, "Hat Dome", MeshKind::Sphere, kHat, {0, 0.05f, 0}, {0.62f, 0.36f, 0.62f}, &hat.transform());
  kit::Shape(w, "Hat Stick", MeshKind::Cylinder, kInk, {0, 0.28f, 0}, {0.06f, 0.2f, 0.06f}, &hat.transform());
  GameObject& propeller = Child(hat, "Propeller", {0, 0.42f, 0});
  kit::Shape(w, "Blade", MeshKind::RoundedBox, kPropeller, Vec3(0), {1.0f, 0.04f, 0.16f}, &propeller.transform()).cornerRadius = 0.05f;
  kit::Shape(w, "Blade", MeshKind::RoundedBox, kPropeller, Vec3(0), {0.16f, 0.04f, 1.0f}, &propeller.transform()).cornerRadius = 0.05f;
  flyer.hat = &hat.transform();
  flyer.hatPropeller = &propeller.transform();
  flyer.twistParticle = &Effect(root, "Twist", "twist", {0, 1.9f, 0}, true);
  flyer.chargeParticle = &Effect(root, "Charge", "charge", {0, 0.8f, 0}, true);
  flyer.randomMultiplierRange = kRandomMultiplierRange;
  flyer.ascentTime = kAscentTime;
  flyer.descentTime = kDescentTime;
  flyer.standardHoldTime = kStandardHoldTime;
  flyer.maxUpAcceleration = kMaxUpAcceleration;
  flyer.standardMaxForwardAcceleration = kForwardAcceleration;
  flyer.standardMultiScore = kStandardMultiScore;
  flyer.scoreMultiplierEffectRange = kFlightFactorRange;
}

platform::WorldText& Nameplate(GameObject& root, Color color) {
  GameObject& plate = Child(root, "Nameplate", {0, kNameplateY, 0});
  auto& text = WorldLabel(plate, "", 0.3f, color, false);
  plate.AddComponent<quizdown::NameplateFaceCamera>();
  return text;
}

void BuildPlayerFlyer(GameObject& root) {
  root.SetTag("Player");
  auto& flyer = root.AddComponent<quizdown::WindUpPlayerController>();
  FlyerBody(root, flyer);
  flyer.flag->isPlayer = true;
  flyer.flag->eyeStyle = platform::CharacterVisual::EyeStyle::Determined;
  flyer.flag->bodyColor = Color::Rgb(kPlayerColour);
  for (int side = -1; side <= 1; side += 2) {
    auto& cannon = Effect(root, "Confetti", "confetti", {static_cast<float>(side) * 1.2f, 0.2f, 0.5f}, false);
    cannon.duration = 2.5f;
    flyer.confettiCannons.emplace_back(&cannon);
  }
  Nameplate(root, Color::Rgb(0xFFE14D)).gameObject().AddComponent<quizdown::PlayerNameplate>();
}

void BuildAiFlyer(GameObject& root) {
  root.SetTag("AI");
  auto& flyer = root.AddComponent<quizdown::WindUpAiController>();
  FlyerBody(root, flyer);
  flyer.tPlayerName = &Nameplate(root, Color::Rgb(0xFFFFFF));
}

// ---- the stage ----

void BuildSurroundings(platform::World& w) {
  GameObject& environment = w.CreateObject("Environment");
  environment.AddComponent<platform::SkyGradient>();
  environment.AddComponent<platform::Lighting>();
  const unsigned islandColours[] = {0x9EE6C8, 0xC9B8FF, 0xFFC4A8, 0xA8E0FF, 0xFFE29A};
  int n = 0;
  for (float z = -6; z < kFloorLength; z += 30, ++n) {
    const float side = n % 2 == 0 ? -1.0f : 1.0f;
    const Vec3 at{side * (20.0f + static_cast<float>(n % 3) * 4), -6.0f - static_cast<float>(n % 2) * 2, z};
    kit::Shape(w, "Island", MeshKind::RoundedBox, Color::Rgb(islandColours[n % 5]), at, {10, 3, 10}).cornerRadius = 1.2f;
    kit::Shape(w, "Crown", MeshKind::Sphere, Color::Rgb(0x5ED38A), at + Vec3(1, 3.4f, 0), Vec3(2.4f));
    const Vec3 cloud{-side * (14.0f + static_cast<float>(n % 4) * 3), 12.0f + static_cast<float>(n % 3) * 2, z + 15};
    kit::Shape(w, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), cloud, {4, 2.4f, 3});
  }
}

struct StartingLines {
  platform::Transform* front = nullptr;
  platform::Transform* back = nullptr;
};

// The block the flyers start from and the long floor they land on, with a marker every 10 m.
StartingLines BuildCourse(platform::World& w) {
  GameObject& course = w.CreateObject("Course");
  auto& block = kit::Shape(w, "Starting Block", MeshKind::RoundedBox, kBlock, {0, -0.6f, (kBlockBack + kBlockFront) / 2},
                           {kBlockWidth, 1.2f, kBlockFront - kBlockBack}, &course.transform());
  block.cornerRadius = 0.3f;
  // Floor too: a flyer with no right answer barely leaves it and comes down on it again. The flyers rest
  // on it until their ascent ends, and contacts before then are not landings.
  block.gameObject().SetTag(quizdown::WindUpFlyer::floorTag);
  Volume(block.gameObject(), Vec3(0), Vec3(1), false);

  const float floorMid = kFloorStartZ + kFloorLength / 2;
  auto& floor = kit::Shape(w, "Floor", MeshKind::Box, kFloor, {0, kFloorTop - 0.5f, floorMid}, {kFloorWidth, 1, kFloorLength},
                           &course.transform());
  floor.gameObject().SetTag(quizdown::WindUpFlyer::floorTag);
  Volume(floor.gameObject(), Vec3(0), Vec3(1), false);
  for (float z = kMarkerSpacing; z < kFloorLength; z += kMarkerSpacing) {
    kit::Shape(w, "Marker", MeshKind::Box, kStripe, {0, kFloorTop + 0.005f, z}, {kFloorWidth - 1, 0.01f, 0.35f},
               &course.transform());
    GameObject& sign = Child(course, "Marker Sign", {kFloorWidth / 2 + 0.8f, kFloorTop + 1.0f, z});
    WorldLabel(sign, std::to_string(static_cast<int>(z)) + " m", 0.9f, Color::Rgb(0xFFFFFF), true);
  }
  return {&Child(course, "Front Starting Line", Vec3(0)).transform(),
          &Child(course, "Back Starting Line", {0, 0, kBackRowZ}).transform()};
}

// The dial board: a disc with four coloured, lettered answer zones, the arrow that turns on it, the drag
// plane at its height, and the question and answers above it.
quizdown::WindUpQuestionBoardBehavior& BuildBoard(platform::World& w) {
  GameObject& root = w.CreateObject("Dial Board");
  root.transform().SetPosition(kBoardCentre);
  kit::Shape(w, "Pedestal", MeshKind::Cylinder, kInk, {0, -0.35f, 0}, {kBoardRadius * 2 + 0.3f, 0.3f, kBoardRadius * 2 + 0.3f},
             &root.transform());
  kit::Shape(w, "Disc", MeshKind::Cylinder, kBoardColour, Vec3(0), {kBoardRadius * 2, 0.2f, kBoardRadius * 2}, &root.transform());

  auto& board = root.AddComponent<quizdown::WindUpQuestionBoardBehavior>();
  board.animator = &root.AddComponent<platform::Animator>();
  auto& show = root.AddComponent<quizdown::WindUpBoardShow>();
  show.animator = board.animator;

  for (int i = 0; i < 4; ++i) {
    const float angle = kZoneAngles[i];
    const Color colour = Color::Rgb(kZoneColours[i]);
    const Vec3 spot = OnDial(angle, kSpotRadius, 0.11f);
    kit::Shape(w, std::string("Tile ") + kZoneLetters[i], MeshKind::RoundedBox, colour, spot, {kSpotSize.x, 0.02f, kSpotSize.y},
               &root.transform())
        .cornerRadius = kSpotCorner;
    GameObject& zone = Child(root, std::string("Zone ") + kZoneLetters[i], OnDial(angle, kTipRadius, 0.2f));
    zone.transform().SetLocalEulerAngles({0, angle, 0});
    zone.SetTag("Wind Up Answer " + std::to_string(i));
    Volume(zone, Vec3(0), {kZoneArc, 0.6f, 0.8f}, true);
    // Letters sit outside the disc, to the spot's side, clear of the answer's lines: a dark letter on a
    // ball of the spot's colour, so an answer that is a letter never reads as its spot's name.
    const float letterAngle = angle + (angle > 0 ? 25.0f : -25.0f) * (std::abs(angle) < 90 ? 1.0f : -1.0f);
    GameObject& letter = Child(root, std::string("Letter ") + kZoneLetters[i], OnDial(letterAngle, kChipRadius, 0.25f));
    kit::Shape(w, std::string("Chip ") + kZoneLetters[i], MeshKind::Sphere, colour, Vec3(0), Vec3(kChipSize), &letter.transform());
    auto& name = WorldLabel(letter, kZoneLetters[i], kLetterSize, kInk, true);
    auto& rim = name.gameObject().AddComponent<platform::UiStyle>();
    rim.outlineColor = Color::Rgb(0xFFFFFF);
    rim.outlineWidth = kLetterSize * 0.1f;
    GameObject& answer = Child(root, std::string("Answer ") + kZoneLetters[i], spot + Vec3(0, kAnswerLift, 0));
    auto& text = WorldLabel(answer, "", kAnswerSize, Color::Rgb(0xFFFFFF), true);
    text.mustRead = true;
    kit::Legible(text);
    text.growWithin = kAnswerRoom;
    text.fitWithin = true;
    board.answerTexts.emplace_back(&text);
    show.parts.emplace_back(&answer.transform());
  }

  GameObject& question = Child(root, "Question", kQuestionAt);
  board.tQuestion = &WorldLabel(question, "", kQuestionSize, Color::Rgb(0xFFFFFF), true);
  board.tQuestion->alignment = platform::TextAlignment::TopCenter;
  board.tQuestion->mustRead = true;
  kit::Legible(*board.tQuestion);
  board.tQuestion->growWithin = {kQuestionRoom, 0};
  // The player's flyer grows with every right answer and the row flies up through it: the question stays
  // in front of them all.
  board.tQuestion->overScene = true;
  show.parts.emplace_back(&question.transform());
  KeepNamesUncrowded(root.world(), {board.tQuestion});

  // The dial and the pivot share the board's orientation, so both measure turns about the same axis.
  GameObject& dial = Child(root, "Dial", {0, 0.15f, 0});
  kit::Shape(w, "Hub", MeshKind::Cylinder, kArrow, Vec3(0), {0.5f, 0.12f, 0.5f}, &dial.transform());
  kit::Shape(w, "Arrow", MeshKind::RoundedBox, kArrow, {0, 0.05f, kTipRadius / 2}, {0.2f, 0.08f, kTipRadius}, &dial.transform())
      .cornerRadius = 0.04f;
  kit::Shape(w, "Arrow Head", MeshKind::RoundedBox, kArrow, {0, 0.05f, kTipRadius}, {0.4f, 0.08f, 0.4f}, &dial.transform(),
             {0, 45, 0});
  GameObject& tip = Child(dial, "Arrow Tip", {0, 0.05f, kTipRadius});
  auto& tipBody = tip.AddComponent<platform::Rigidbody>();
  tipBody.isKinematic = true;
  tipBody.useGravity = false;
  Volume(tip, Vec3(0), Vec3(0.3f), true);
  board.arrowHitbox = &tip.AddComponent<quizdown::WindUpArrowBehavior>();
  board.arrowParent = &dial.transform();
  board.dummyPointer = &Child(root, "Pointer Pivot", {0, 0.15f, 0}).transform();

  GameObject& plane = Child(root, "Drag Plane", {0, 0.15f, 0});
  plane.SetLayer(kDragPlaneLayer);
  Volume(plane, Vec3(0), {80, 0.02f, 80}, true);
  board.planeLayer = platform::LayerMask(kDragPlaneLayer);
  return board;
}

// The clock over the round: a bar whose fill and colour show the time left, with its caption.
void BuildTimeBar(GameObject& layer, quizdown::WindUpBehavior& round) {
  platform::World& w = layer.world();
  auto& bar = kit::Element(w, "Time Bar", layer.transform(), {0.5f, 1}, {0, -190}, {640, 70});
  kit::Rounded(bar, 35, 12, 0.25f);
  kit::Paint(bar, Color::Rgb(0x1B2340, 0.7f));
  auto& fillRect = kit::Fill(w, "Time Fill", bar.transform(), 8);
  kit::Rounded(fillRect, 27);
  auto& fill = kit::Paint(fillRect, Color::Rgb(0x4CD964));
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  auto& caption = kit::Label(kit::Fill(w, "Time Caption", bar.transform()), "", 46, Color::Rgb(0xFFFFFF));
  kit::Caption(caption, 8);
  caption.mustRead = true;
  round.timeBar = &bar.gameObject();
  round.iTimeFill = &fill;
  round.tTimeLeft = &caption;
  round.timeBarGradient = platform::ColorGradient({{0, Color::Rgb(0xE5484D)}, {0.35f, Color::Rgb(0xFFC83D)}, {1, Color::Rgb(0x4CD964)}});
}

// The landings, one row per flyer, top row first; hidden until take-off.
void BuildScoreboard(GameObject& layer, quizdown::WindUpBehavior& round, int rows) {
  platform::World& w = layer.world();
  constexpr float kRowHeight = 76;
  const float height = kRowHeight * static_cast<float>(rows) + 120;
  auto& panel = kit::Element(w, "Scoreboard", layer.transform(), {0.5f, 0}, {0, 60}, {900, height}, {0.5f, 0});
  // Turned, the landings stand at the right, clear of the flight the camera follows in the middle.
  panel.SetLandscapePlace({1, 0}, {-40, 60});
  kit::Rounded(panel, 40, 24, 0.3f);
  kit::Paint(panel, Color::Rgb(0x24306B, 0.9f));
  kit::Caption(kit::Label(kit::Element(w, "Title", panel.transform(), {0.5f, 1}, {0, -60}, {860, 90}), "LANDINGS", 60,
                          Color::Rgb(0xFFC83D)));
  auto& board = panel.gameObject().AddComponent<quizdown::WindUpScoreboardBehavior>();
  for (int i = 0; i < rows; ++i) {
    const float y = -120 - kRowHeight * (static_cast<float>(i) + 0.5f);
    auto& row = kit::Element(w, "Row " + std::to_string(i + 1), panel.transform(), {0.5f, 1}, {0, y}, {860, kRowHeight - 8});
    kit::Rounded(row, 20);
    kit::Paint(row, Color::Rgb(0xFFFFFF, i == 0 ? 0.28f : 0.12f));
    auto& slot = row.gameObject().AddComponent<quizdown::WindUpScoreboardSlot>();
    kit::Label(kit::Element(w, "Place", row.transform(), {0, 0.5f}, {50, 0}, {80, 64}), std::to_string(i + 1), 44,
               Color::Rgb(0xFFC83D));
    auto& flag = kit::Element(w, "Flag", row.transform(), {0, 0.5f}, {140, 0}, {84, 56});
    slot.iFlag = &kit::Paint(flag, Color{1, 1, 1, 0});
    slot.iFlag->preserveAspect = true;
    slot.tPlayerName = &kit::Label(kit::Element(w, "Name", row.transform(), {0, 0.5f}, {450, 0}, {480, 64}), "", 44,
                                   Color::Rgb(0xFFFFFF), platform::TextAlignment::MiddleLeft);
    slot.tDistance = &kit::Label(kit::Element(w, "Distance", row.transform(), {1, 0.5f}, {-120, 0}, {220, 64}), "", 46,
                                 Color::Rgb(0xFFFFFF), platform::TextAlignment::MiddleRight);
    board.slots.emplace_back(&slot);
  }
  panel.gameObject().SetActive(false);
  round.scoreboard = &panel.gameObject();
}

// Flyer i's place: the front row fills outwards from the middle (0, +1, -1, +2, -2), then the back row,
// in the gaps between.
Vec3 FlyerStart(int i) {
  if (i < kFrontRowSize) {
    const int step = (i + 1) / 2;
    return {static_cast<float>(i % 2 == 1 ? step : -step) * kRowSpacing, 0, 0};
  }
  const int j = i - kFrontRowSize;
  const float step = static_cast<float>(j / 2) + 0.5f;
  return {(j % 2 == 0 ? step : -step) * kRowSpacing, 0, kBackRowZ};
}

void BuildWindUp(platform::World& w, const WindUpScene& scene) {
  AddLevelSceneManagers(w);
  w.physics().IgnoreLayerCollision(kFlyerLayer, kFlyerLayer);
  BuildSurroundings(w);
  const StartingLines lines = BuildCourse(w);

  auto& round = w.CreateObject("Wind Up Round").AddComponent<quizdown::WindUpBehavior>();
  round.questionBoard = &BuildBoard(w);

  const int flyers = scene.opponents + 1;  // the player first, in the middle of the row
  GameObject* playerObject = nullptr;
  for (int i = 0, ai = 0; i < flyers; ++i) {
    const Vec3 at = FlyerStart(i);
    platform::Transform* startingLine = i < kFrontRowSize ? lines.front : lines.back;
    if (i == 0) {
      playerObject = w.Spawn(kWindUpPlayerFlyer, at);
      if (auto* player = playerObject ? playerObject->GetComponent<quizdown::WindUpPlayerController>() : nullptr) {
        player->startingBlock = startingLine;
        round.player = player;
      }
      continue;
    }
    GameObject* aiObject = w.Spawn(kWindUpAiFlyer, at);
    auto* flyer = aiObject ? aiObject->GetComponent<quizdown::WindUpAiController>() : nullptr;
    if (!flyer) continue;
    aiObject->SetName("Flyer " + std::to_string(++ai));
    // Names step up by row and alternate within a row, so neighbours' names never meet.
    const float lift = (i < kFrontRowSize ? 0.0f : 2 * kNameplateStagger) + (i % 2 == 1 ? kNameplateStagger : 0.0f);
    if (flyer->tPlayerName) flyer->tPlayerName->transform().SetLocalPosition({0, kNameplateY + lift, 0});
    flyer->startingBlock = startingLine;
    if (flyer->flag) {
      flyer->flag->bodyColor = Color::Rgb(kFlyerColours[static_cast<size_t>(ai - 1) % std::size(kFlyerColours)]);
      flyer->flag->eyeStyle = static_cast<platform::CharacterVisual::EyeStyle>(ai % 4);
    }
    round.ais.emplace_back(flyer);
  }

  LevelSceneSetup setup;
  setup.levelType = quizdown::LevelType::WINDUP;
  setup.questionType = quizdown::QuestionManager::QuestionType::MULTI_CHOICE;
  setup.levelKind = &round;
  if (playerObject) setup.cameraTarget = &playerObject->transform();
  setup.introCameraPosition = kIntroCameraPosition;
  setup.introCameraEuler = kIntroCameraEuler;
  setup.mainFollowOffset = kPlayFollowOffset;
  setup.finishFollowOffset = kFinishFollowOffset;
  const LevelSceneParts parts = BuildLevelSceneBase(w, setup);

  if (parts.vcamMain) {
    auto& focus = w.CreateObject("Camera Focus").AddComponent<quizdown::WindUpCameraFocus>();
    focus.boardFocus = kBoardFocus;
    focus.keptScaleAt = kBoardCentre + OnDial(kZoneAngles[2], kSpotRadius);  // the near answers
    focus.flightOffset = kFlightOffset;
    focus.vcam = parts.vcamMain;
    focus.cameraOffset = kPlayFollowOffset;
    if (round.player) focus.flyer = round.player.Get();
    focus.question = round.questionBoard ? round.questionBoard->tQuestion : nullptr;
    focus.tallQuestionAt = kQuestionAt;
    focus.wideQuestionAt = kWideQuestionAt;
    focus.wideFocus = kWideFocus;
    focus.transform().SetPosition(kBoardFocus);
    parts.vcamMain->follow = &focus.transform();
    parts.vcamMain->lookAt = &focus.transform();
  }
  // Both on the round's own layer, under the result and the end panel that come over it.
  if (parts.director && parts.director->gameUiLayer) {
    BuildTimeBar(*parts.director->gameUiLayer, round);
    BuildScoreboard(*parts.director->gameUiLayer, round, flyers);
    // In the band under play, where the prompt stood until the player turned the dial.
    if (round.questionBoard) {
      round.questionBoard->verdict = &kit::Verdict(w, "Verdict", parts.director->gameUiLayer->transform(), {0.5f, 0},
                                                   {0, kVerdictBottom}, kVerdictSize);
      round.questionBoard->verdict->gameObject().GetComponent<platform::UiRect>()->SetLandscapePlace(
          {0.5f, 0}, {kWideRightColumn, kWideVerdictBottom});
    }
    if (parts.director->goReadyTexts)
      parts.director->goReadyTexts->GetComponent<platform::UiRect>()->SetLandscapePlace({0.5f, 0}, kWidePromptAt, kWidePromptSize);
    // The dial's prompt goes with the dial: the landings come up over where it stood.
    if (round.scoreboard && parts.director->goReadyTexts)
      round.scoreboard->AddComponent<quizdown::HideOnShow>().hides = {parts.director->goReadyTexts};
  }
}

}  // namespace

void RegisterWindUpScenes(platform::World& world) {
  platform::SceneRegistry& registry = world.registry();
  registry.AddTemplate(kWindUpPlayerFlyer, BuildPlayerFlyer);
  registry.AddTemplate(kWindUpAiFlyer, BuildAiFlyer);
  for (const WindUpScene& scene : kScenes)
    registry.AddScene(scene.name, [scene](platform::World& w) { BuildWindUp(w, scene); }, "WINDUP");
}

}  // namespace scenes
