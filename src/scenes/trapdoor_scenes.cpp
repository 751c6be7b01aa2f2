#include "scenes/trapdoor_scenes.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "levels/trapdoor/floor_gives_way.h"
#include "levels/trapdoor/trap_door_ai_controller.h"
#include "levels/trapdoor/trap_door_camera_fit.h"
#include "levels/trapdoor/trap_door_player_controller.h"
#include "levels/trapdoor/trap_doors_behavior.h"
#include "match/game_manager.h"
#include "match/opponent_play.h"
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
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/world_text.h"
#include "presentation/player_nameplate.h"
#include "presentation/verdict_mark.h"
#include "scenes/contestant_parts.h"
#include "scenes/level_scene_base.h"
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
using kit::Shape;
using kit::WorldLabel;

// ---- Tuning ----
// The player walks at up to 5 units a second: the furthest spot of the furthest door (about 7 units from
// the start) takes under 2 s, so a player who knows the answer has time to spare even after a late start.
constexpr float kPlayerTopSpeed = 5.0f;
constexpr float kPlayerMaxMoveSpeed = kPlayerTopSpeed / platform::Time::kFixedDeltaTime;  // per physics step
// A thumb's short slide (160 pixels of the 540 x 960 window, in canvas units 320) gives the full speed; a
// shorter one walks slower for fine placing.
constexpr float kMaxSpeedDragDistance = 320.0f;
// Turns to face where it walks within about a tenth of a second.
constexpr float kRotateSpeed = 12.0f;
// Below a sixth of the top speed the feet stand still.
constexpr float kRunAnimationFrom = kPlayerMaxMoveSpeed / 6;
// The opponents think between 1 and 6.5 game seconds and run at 3 to 4.5 units a second: the slowest
// thinker reaches the furthest spot (about 8 units away) by 9.2 s, before the 12-second clock runs out,
// while the spread keeps them leaving one by one rather than in a flock.
const Vec2 kAiMoveSpeed{3.0f, 4.5f};
// The player's verdict under the clock, whose bar ends 537 units down.
constexpr float kVerdictTop = -600;
const Vec2 kVerdictSize{440, 120};
// How long they think is the kind's, shared with the How-it-works page.
Vec2 AiThinkDur() {
  const quizdown::OpponentPlay& play = quizdown::OpponentPlayOf(quizdown::LevelType::TRAPDOOR);
  return {play.minThinkSeconds, play.maxThinkSeconds};
}

// The stage: three doors side by side across x, walked onto from a strip in front of them (toward -z).
constexpr float kDoorWidth = 3.3f;
constexpr float kDoorGap = 0.3f;  // filled by a seam that goes at the drop
constexpr float kDoorPitch = kDoorWidth + kDoorGap;
constexpr float kDoorNear = 0.5f;  // z of the doors' near edge
constexpr float kDoorDepth = 5.0f;
constexpr float kDoorThickness = 0.5f;
constexpr float kStripNear = -2.8f;  // the start strip, which also gives way at the drop
constexpr float kStageHalfWidth = 1.5f * kDoorWidth + kDoorGap;  // 5.25
constexpr float kRailGap = 0.05f;    // between a door and the rail beside it, so a falling door never snags
constexpr float kRailWidth = 0.5f;
constexpr float kRailHeight = 0.8f;
constexpr float kDoorFar = kDoorNear + kDoorDepth;
// Spots an opponent may stop on: a 3 x 3 grid on each door, a body's width apart.
constexpr std::array kRunTargetX = {-1.0f, 0.0f, 1.0f};
constexpr std::array kRunTargetZ = {1.6f, 3.0f, 4.4f};  // from the stage's origin
// The fall zone: a trigger below the doors, deep enough that nobody falls through it in one step.
const Vec3 kFallZoneCentre{0, -6.0f, 1.5f};
const Vec3 kFallZoneSize{20, 6, 20};
constexpr float kPitFloorY = -14.0f;

// The start: the player in the middle of the strip, the opponents in two rows around it.
const Vec3 kPlayerStart{0, 0, -1.3f};
constexpr std::array kRowX = {-4.6f, -3.3f, -2.0f, -0.7f, 0.7f, 2.0f, 3.3f, 4.6f};
constexpr std::array kRowZ = {-0.35f, -2.25f};

// Play's camera: steep enough that the doors read as three lanes, and drawn back as far as the screen's
// shape needs to keep the stage's width in view and clear of the question above it.
constexpr float kCameraPitch = 58.0f;
const Vec3 kCameraFocus{0, 0, 1.8f};
// The band of the screen's height the stage may use, as shares of the half height from the middle: below
// the question and the time bar (which end 28 % down the screen) and above the goal caption (10 % up).
constexpr float kCameraTop = 0.38f;
constexpr float kCameraBottom = -0.74f;
// On a landscape screen the height is short and the width to spare: the question, the time bar, the verdict
// and the goal caption stand in a column at the left (canvas units from the safe area's edges), clear of the
// round caption in the top middle, and the stage has the whole height beside them, so its answers read as
// large as on a portrait phone.
constexpr float kWideMargin = 40;
constexpr float kWideColumnWidth = 520;
constexpr float kWideQuestionTop = 40, kWideQuestionHeight = 440;  // six lines of the longest question
constexpr float kWideBarTop = kWideQuestionTop + kWideQuestionHeight + 30;
constexpr float kWideBarHeight = 64;
constexpr float kWideVerdictTop = kWideBarTop + kWideBarHeight + 40;
constexpr float kWideGoalBottom = 110;  // the goal caption's foot, as in portrait
constexpr float kWideGoalHeight = 150;
constexpr float kWideStageTop = 160;    // below the round caption
const quizdown::TrapDoorCameraFit::Clear kWideStageClear{kWideMargin + kWideColumnWidth + kWideMargin, kWideMargin,
                                                         kWideMargin, kWideStageTop};
const Vec3 kIntroCameraPosition{0, 9.0f, -16.0f};
const Vec3 kIntroCameraEuler{22, 0, 0};
// The finish camera comes in over the doors alone, lower than play's, so the winners, grown to twice their
// size, stand out on the right door between the holes, under the signs.
constexpr float kFinishPitch = 48.0f;
const Vec3 kFinishFocus{0, 0, 3.0f};
constexpr float kGrownHeight = 2 * 1.5f;

// The look. Doors in three colours that stay apart for every kind of colour vision, lettered as well.
constexpr std::array<unsigned, 3> kDoorColours = {0xE69F00, 0x56B4E9, 0x009E73};
constexpr std::array kDoorLetters = {"A", "B", "C"};
const Color kStrip = Color::Rgb(0xFFE2BD);
const Color kSeam = Color::Rgb(0xFFF3E3);
const Color kRail = Color::Rgb(0xFF9EB4);
const Color kFrame = Color::Rgb(0x8C7AE6);
const Color kSign = Color::Rgb(0xFFFFFF);
const Color kInk = Color::Rgb(0x1B2340);
constexpr float kAnswerSize = 0.62f;   // world units: about 50 canvas units tall on a 9:16 screen
constexpr int kAnswerCharsPerLine = 10;
constexpr float kLetterSize = 1.4f;
constexpr float kConfettiDur = 2.5f;
// Opponents wear hats 2 to 5, never the player's cap.
constexpr int kOpponentFirstOutfit = 2;
constexpr int kOpponentOutfits = 4;

// The time bar's colour by the share of time left.
const platform::ColorGradient kTimeBarGradient({{0.0f, Color::Rgb(0xE5484D)}, {0.45f, Color::Rgb(0xFFC83D)},
                                                {1.0f, Color::Rgb(0x4CD964)}});

// Contestants and their templates.
constexpr int kContestantLayer = 8;  // contestants pass through one another
constexpr const char* kPlayerTemplate = "Trap Door Player";
constexpr const char* kAiTemplate = "Trap Door AI";

struct TrapDoorScene {
  const char* name;
  int opponents;
};
constexpr TrapDoorScene kScenes[] = {{kTrapDoor10Scene, 10}, {kTrapDoor14Scene, 14}};

// A solid, drawn slab: a rounded box with a collider of its size.
platform::BoxCollider& Slab(GameObject& parent, const std::string& name, Color colour, Vec3 centre, Vec3 size) {
  auto& shape = Shape(parent.world(), name, MeshKind::RoundedBox, colour, centre, size, &parent.transform());
  shape.cornerRadius = 0.08f;
  return Volume(shape.gameObject(), Vec3(0), Vec3(1));
}

float DoorX(int door) { return kDoorPitch * static_cast<float>(door - 1); }

// ---- Contestant templates ----

void BuildPlayer(GameObject& root) {
  // Its own steering supplies the downward pull, so the body's gravity stays off.
  auto& look = PlayerBody(root, kContestantLayer, false);
  auto& player = root.AddComponent<quizdown::TrapDoorPlayerController>();
  player.animator = root.GetComponent<platform::Animator>();
  player.flag = &look;
  player.rb = root.GetComponent<platform::Rigidbody>();
  PlayerNameTag(root);
}

void BuildAi(GameObject& root) {
  root.SetTag("AI");
  auto& look = ContestantBody(root, kContestantLayer, true);
  auto& ai = root.AddComponent<quizdown::TrapDoorAiController>();
  ai.animator = root.GetComponent<platform::Animator>();
  ai.flag = &look;
  ai.tPlayerName = &Nameplate(root, Color::Rgb(0xFFFFFF));
}

// ---- The stage ----

struct Stage {
  std::vector<platform::Ref<platform::GameObject>> doors;
  std::vector<platform::Ref<platform::WorldText>> answers;
  std::array<std::vector<platform::Ref<platform::Transform>>, 3> runTargets;
  std::vector<platform::Ref<platform::BoxCollider>> givesWay;
  std::vector<platform::Ref<platform::ParticleEffect>> confetti;
};

void BuildDoor(platform::World& w, GameObject& stage, int index, Stage& out) {
  const Color colour = Color::Rgb(kDoorColours[static_cast<size_t>(index)]);
  const float x = DoorX(index);
  const float z = kDoorNear + kDoorDepth / 2;
  GameObject& door = Child(stage, std::string("Trap Door ") + kDoorLetters[static_cast<size_t>(index)], {x, 0, z});
  Volume(door, {0, -kDoorThickness / 2, 0}, {kDoorWidth, kDoorThickness, kDoorDepth});
  Shape(w, "Panel", MeshKind::RoundedBox, colour, {0, -kDoorThickness / 2, 0}, {kDoorWidth, kDoorThickness, kDoorDepth},
        &door.transform())
      .cornerRadius = 0.1f;
  // The letter lies on the door's near end, facing up, read from behind the stage.
  GameObject& letter = Child(door, "Letter", {0, 0.02f, -kDoorDepth / 2 + 0.9f});
  letter.transform().SetLocalEulerAngles({90, 0, 0});
  WorldLabel(letter, kDoorLetters[static_cast<size_t>(index)], kLetterSize, Color::Rgb(0xFFFFFF));
  out.doors.emplace_back(&door);

  // The answer on a sign standing past the door's far end, turned to face play's camera; it stays when
  // its door drops, so everyone sees which answer was right.
  GameObject& sign = Child(stage, std::string("Sign ") + kDoorLetters[static_cast<size_t>(index)],
                           {x, kRailHeight + 1.0f, kDoorFar + kRailWidth + 0.4f});
  sign.transform().SetLocalEulerAngles({kCameraPitch - 20, 0, 0});
  Shape(w, "Board", MeshKind::RoundedBox, colour, {0, 0, 0.12f}, {kDoorWidth - 0.1f, 2.0f, 0.2f}, &sign.transform())
      .cornerRadius = 0.25f;
  Shape(w, "Badge", MeshKind::RoundedBox, kSign, {-kDoorWidth / 2 + 0.35f, 0.75f, 0.0f}, {0.6f, 0.6f, 0.1f}, &sign.transform())
      .cornerRadius = 0.25f;
  WorldLabel(Child(sign, "Badge Letter", {-kDoorWidth / 2 + 0.35f, 0.75f, -0.08f}), kDoorLetters[static_cast<size_t>(index)],
             0.45f, kInk);
  // Below the letter badge in the top corner, so two lines of an answer stay clear of it.
  out.answers.emplace_back(&WorldLabel(Child(sign, "Answer", {0, -0.25f, -0.05f}), "", kAnswerSize, Color::Rgb(0xFFFFFF)));
  out.answers.back()->mustRead = true;
  kit::Legible(*out.answers.back());
  // Under the badge's row: the board's width, and its height less the badge.
  out.answers.back()->growWithin = {kDoorWidth - 0.4f, 1.0f};
  Shape(w, "Post", MeshKind::Cylinder, kSign, {0, -1.3f, 0.2f}, {0.2f, 0.8f, 0.2f}, &sign.transform());

  GameObject& targets = Child(door, "Run Targets");
  for (float tz : kRunTargetZ)
    for (float tx : kRunTargetX) {
      GameObject& spot = Child(targets, "Run Target", {tx, 0, tz - z});
      out.runTargets[static_cast<size_t>(index)].emplace_back(&spot.transform());
    }
}

void BuildStage(platform::World& w, Stage& out) {
  GameObject& stage = w.CreateObject("Stage");
  for (int i = 0; i < 3; ++i) BuildDoor(w, stage, i, out);

  // What gives way at the drop along with the wrong doors: the start strip and the seams between doors,
  // so nobody is left standing anywhere but on the right door.
  auto givesWay = [&out](platform::BoxCollider& floor) {
    floor.gameObject().AddComponent<quizdown::FloorGivesWay>();
    out.givesWay.emplace_back(&floor);
  };
  const float stripDepth = kDoorNear - kStripNear;
  givesWay(Slab(stage, "Start Strip", kStrip, {0, -kDoorThickness / 2, kStripNear + stripDepth / 2},
                {2 * kStageHalfWidth, kDoorThickness, stripDepth}));
  for (int seam = 0; seam < 2; ++seam)
    givesWay(Slab(stage, "Seam", kSeam, {(DoorX(seam) + DoorX(seam + 1)) / 2, -kDoorThickness / 2, kDoorNear + kDoorDepth / 2},
                  {kDoorGap, kDoorThickness, kDoorDepth}));

  // Rails round the stage keep everyone on it; they stand clear of the doors.
  const float railX = kStageHalfWidth + kRailGap + kRailWidth / 2;
  const float railNear = kStripNear - kRailWidth;
  const float railFar = kDoorFar + kRailGap + kRailWidth;
  for (int side = -1; side <= 1; side += 2)
    Slab(stage, "Side Rail", kRail, {static_cast<float>(side) * railX, kRailHeight / 2 - kDoorThickness / 2, (railNear + railFar) / 2},
         {kRailWidth, kRailHeight + kDoorThickness, railFar - railNear});
  Slab(stage, "Back Rail", kRail, {0, kRailHeight / 2 - kDoorThickness / 2, kStripNear - kRailWidth / 2},
       {2 * railX + kRailWidth, kRailHeight + kDoorThickness, kRailWidth});
  Slab(stage, "Far Rail", kRail, {0, kRailHeight / 2 - kDoorThickness / 2, kDoorFar + kRailGap + kRailWidth / 2},
       {2 * railX + kRailWidth, kRailHeight + kDoorThickness, kRailWidth});
  // Legs under the corners, drawn only.
  for (int side = -1; side <= 1; side += 2)
    for (float z : {railNear + 0.3f, railFar - 0.3f})
      Shape(w, "Leg", MeshKind::Cylinder, kFrame, {static_cast<float>(side) * railX, -4.0f, z}, {0.5f, 3.6f, 0.5f},
            &stage.transform());

  GameObject& fall = Child(stage, "Fall Zone", kFallZoneCentre);
  fall.SetTag("FallHitbox");
  Volume(fall, Vec3(0), kFallZoneSize, true);
  GameObject& pit = Child(stage, "Pit Floor", {0, kPitFloorY - 0.5f, 1.5f});
  Volume(pit, Vec3(0), {30, 1, 30});

  for (int side = -1; side <= 1; side += 2)
    out.confetti.emplace_back(&kit::ConfettiCannon(stage, {static_cast<float>(side) * railX, kRailHeight, railFar - 0.3f},
                                                   static_cast<float>(-side) * 25.0f, kFrame, kConfettiDur));
}

void BuildSurroundings(platform::World& w) {
  GameObject& environment = w.CreateObject("Environment");
  environment.AddComponent<platform::SkyGradient>();
  environment.AddComponent<platform::Lighting>();
  const std::array<Vec3, 4> clouds = {Vec3{-9, 6, 12}, Vec3{10, 8, 16}, Vec3{-12, -2, 4}, Vec3{12, -4, 2}};
  for (const Vec3& at : clouds) {
    Shape(w, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), at, {4, 2.4f, 3});
    Shape(w, "Cloud", MeshKind::Sphere, Color::Rgb(0xFFFFFF), at + Vec3(2.2f, -0.3f, 0.3f), {3, 2, 2.6f});
  }
}

// The question over the stage and the clock's bar under it, on the in-round display layer.
void BuildHud(platform::World& w, GameObject& layer, quizdown::TrapDoorsBehavior& round) {
  auto& question = kit::Element(w, "Question Caption", layer.transform(), {0.5f, 1}, {0, -330}, {1000, 250});
  question.SetLandscapePlace({0, 1}, {kWideMargin, -kWideQuestionTop}, Vec2(kWideColumnWidth, kWideQuestionHeight));
  round.tCurrentQuestion = &kit::Label(question, "", 62, Color::Rgb(0xFFFFFF));
  kit::Caption(*round.tCurrentQuestion);
  kit::Legible(*round.tCurrentQuestion);
  round.tCurrentQuestion->mustRead = true;

  auto& bar = kit::Element(w, "Time Bar", layer.transform(), {0.5f, 1}, {0, -505}, {760, 64});
  bar.SetLandscapePlace({0, 1}, {kWideMargin, -kWideBarTop}, Vec2(kWideColumnWidth, kWideBarHeight));
  kit::Paint(bar, Color::Rgb(0x1B2340, 0.7f)).raycastTarget = false;
  kit::Rounded(bar, 32);
  auto& fill = kit::Fill(w, "Time Fill", bar.transform(), 6);
  auto& fillImage = kit::Paint(fill, Color::Rgb(0x4CD964));
  fillImage.fillMethod = platform::Image::FillMethod::Horizontal;
  fillImage.raycastTarget = false;
  kit::Rounded(fill, 26);
  round.iTimeFill = &fillImage;
  auto& caption = kit::Fill(w, "Time Caption", bar.transform());
  round.tTimeLeft = &kit::Label(caption, "", 44, Color::Rgb(0xFFFFFF));
  kit::Caption(*round.tTimeLeft, 8);
  round.tTimeLeft->mustRead = true;

  // Under the clock, once the doors have dropped: whether the player's door was the right one.
  round.verdict = &kit::Verdict(w, "Verdict", layer.transform(), {0.5f, 1}, {0, kVerdictTop}, kVerdictSize);
  round.verdict->gameObject().GetComponent<platform::UiRect>()->SetLandscapePlace(
      {0, 1}, {kWideMargin + (kWideColumnWidth - kVerdictSize.x) / 2, -kWideVerdictTop});
  round.verdict->showSeconds = 0;  // it stays with the round's result
}

quizdown::TrapDoorCameraFit& StageCamera(platform::VirtualCamera& vcam, Vec3 focus, float pitch) {
  vcam.follow.Reset();
  vcam.lookAt.Reset();
  auto& fit = vcam.gameObject().AddComponent<quizdown::TrapDoorCameraFit>();
  fit.focus = focus;
  fit.pitch = pitch;
  fit.screenTop = kCameraTop;
  fit.screenBottom = kCameraBottom;
  fit.landscapeClear = kWideStageClear;
  return fit;
}

Vec3 AiStart(int i) {
  const size_t perRow = kRowX.size();
  const auto slot = static_cast<size_t>(i);
  return {kRowX[slot % perRow], 0, kRowZ[(slot / perRow) % kRowZ.size()]};
}

void BuildTrapDoor(platform::World& w, const TrapDoorScene& scene) {
  AddLevelSceneManagers(w);
  w.physics().IgnoreLayerCollision(kContestantLayer, kContestantLayer);
  BuildSurroundings(w);
  Stage stage;
  BuildStage(w, stage);

  auto& round = w.CreateObject("Trap Doors").AddComponent<quizdown::TrapDoorsBehavior>();
  round.trapDoorObjects = stage.doors;
  round.trapDoorAnswerTexts = stage.answers;
  KeepNamesUncrowded(w, stage.answers);
  round.runTargets0 = stage.runTargets[0];
  round.runTargets1 = stage.runTargets[1];
  round.runTargets2 = stage.runTargets[2];
  round.disableCollidersOnFall = stage.givesWay;
  round.confettiCannons = stage.confetti;
  round.timeBarGradient = kTimeBarGradient;
  round.answerCharsPerLine = kAnswerCharsPerLine;

  GameObject* playerObject = w.Spawn(kPlayerTemplate, kPlayerStart);
  if (auto* player = playerObject ? playerObject->GetComponent<quizdown::TrapDoorPlayerController>() : nullptr) {
    player->maxMoveSpeed = kPlayerMaxMoveSpeed;
    player->maxSpeedDragDistance = kMaxSpeedDragDistance;
    player->rotateSpeed = kRotateSpeed;
    player->minMoveSpeedThresholdForAnimation = kRunAnimationFrom;
    player->showDebugGui = true;  // the steering values, whenever the debug overlay is drawn
    DressPlayer(*playerObject);
    round.player = player;
  }
  SpawnOpponents<quizdown::TrapDoorAiController>(w, kAiTemplate, scene.opponents, "Contestant ", kOpponentFirstOutfit,
                                                 kOpponentOutfits, AiStart, [&round](quizdown::TrapDoorAiController& ai) {
                                                   ai.thinkDurRange = AiThinkDur();
                                                   ai.moveSpeedRange = kAiMoveSpeed;
                                                   round.ais.emplace_back(&ai);
                                                 });

  LevelSceneSetup setup;
  setup.levelType = quizdown::LevelType::TRAPDOOR;
  setup.questionType = quizdown::QuestionManager::QuestionType::MULTI_CHOICE;
  setup.levelKind = &round;
  if (playerObject) setup.cameraTarget = &playerObject->transform();
  setup.introCameraPosition = kIntroCameraPosition;
  setup.introCameraEuler = kIntroCameraEuler;
  const LevelSceneParts parts = BuildLevelSceneBase(w, setup);
  if (parts.director && parts.director->gameUiLayer) BuildHud(w, *parts.director->gameUiLayer, round);
  if (platform::GameObject* goal = parts.director ? parts.director->goReadyTexts.Get() : nullptr)
    goal->GetComponent<platform::UiRect>()->SetLandscapePlace({0, 0}, {kWideMargin, kWideGoalBottom},
                                                              Vec2(kWideColumnWidth, kWideGoalHeight));
  // Neither play's camera nor the finish camera follows the player: both hold the stage, framed by the
  // screen's shape.
  const float railX = kStageHalfWidth + kRailGap + kRailWidth;
  const float railFar = kDoorFar + kRailGap + kRailWidth;
  const Vec3 signTop{0, kRailHeight + 2.2f, kDoorFar + kRailWidth + 0.4f};
  if (parts.vcamMain) {
    auto& fit = StageCamera(*parts.vcamMain, kCameraFocus, kCameraPitch);
    for (float x : {-railX, railX})
      for (float z : {kStripNear - kRailWidth, railFar})
        for (float y : {0.0f, kRailHeight}) fit.keepInView.emplace_back(x, y, z);
    fit.keepInView.push_back(signTop);
    fit.keepInView.emplace_back(0, kContestantHeight, kStripNear);  // the player's head on the start strip
    fit.LateUpdate();  // in place before the first frame's camera pose
  }
  if (parts.vcamFinish) {
    auto& fit = StageCamera(*parts.vcamFinish, kFinishFocus, kFinishPitch);
    for (float x : {-kStageHalfWidth, kStageHalfWidth})
      for (float z : {kDoorNear, kDoorFar})
        for (float y : {0.0f, kGrownHeight}) fit.keepInView.emplace_back(x, y, z);
    fit.keepInView.push_back(signTop);
  }

}

}  // namespace

void RegisterTrapDoorScenes(platform::World& world) {
  world.registry().AddTemplate(kPlayerTemplate, BuildPlayer);
  world.registry().AddTemplate(kAiTemplate, BuildAi);
  for (const TrapDoorScene& scene : kScenes)
    world.registry().AddScene(scene.name, [scene](platform::World& w) { BuildTrapDoor(w, scene); }, "TRAPDOOR");
}

}  // namespace scenes
