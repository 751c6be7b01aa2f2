#include "scenes/dash_scenes.h"

#include <iterator>
#include <string>
#include <vector>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_camera_focus.h"
#include "levels/dash/dash_camera_framing.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/dash_race.h"
#include "match/end_game_panel.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/physics/physics_world.h"
#include "platform/time.h"
#include "platform/ui/ui_rect.h"
#include "scenes/contestant_parts.h"
#include "scenes/course_surroundings.h"
#include "scenes/dash_templates.h"
#include "scenes/level_scene_base.h"
#include "scenes/race_scene_parts.h"
#include "scenes/scene_kit.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshKind;
using platform::Vec3;

// ---- Tuning ----
// Forward speed of every runner, world units a second. The AIs' is given per physics step.
constexpr float kPlayerRunSpeed = 8.5f;     // the player's zMovementSpeed
constexpr float kAiRunSpeed = 8.5f;         // an AI's forward speed at full pace
constexpr float kAiMovementSpeed = kAiRunSpeed / platform::Time::kFixedDeltaTime;
constexpr float kPlayerSteering = 4.0f;     // xMovementSpeedMulitplier: the target is followed at 4 / s
// An AI's sideways speed, world units a second: fast enough that one that thinks the longest (4 s) still
// reaches the furthest door's lane before the door frames, which stand 46 units (5.4 s) past the entry.
constexpr float kAiSideSpeed = 9.0f;
// The start: everyone faces the first segment's entry at z = 0. The player stands level with the front row
// and ties go to the player, so an AI finishes ahead only with fewer wrong doors or the help of a speed
// pad; a wrong door's slow floor costs about a second, which the rows behind never make up alone.
constexpr float kFrontRowZ = -4.0f;
constexpr float kRowSpacing = 2.2f;
const float kFrontRowAiX[] = {-3.0f, 3.0f, 6.0f};  // beside the player, who starts at x = 0
const float kBackRowX[] = {-3.5f, -1.0f, 1.5f, 4.0f, 6.5f};
constexpr StartGrid kStartGrid{kFrontRowAiX, kBackRowX, kFrontRowZ, kRowSpacing};
constexpr int kOpponentOutfits = 5;  // every hat, the player's cap too

// Cameras: the intro looks down the course from above the start; play follows the player from behind
// and above; the finish camera turns to the player's face.
const Vec3 kIntroCameraPosition{1.5f, 13.0f, -24.0f};
const Vec3 kIntroCameraEuler{26, 0, 0};
constexpr float kMainLooksAhead = 8.0f;   // play's camera aims this far ahead of the player, at the doors
constexpr float kMainFollowShareX = 0.15f;  // and hardly follows it across: the door row stays centred and large
// Far enough behind the player that the player and the doors ahead fit a narrow view together, which shows
// the answers large; the framing picks the aim and the view's width each frame.
const Vec3 kMainFollowOffset{0, 10.0f, -30.0f - kMainLooksAhead};
// On a low screen play's camera may come down towards this offset, as far as keeps the answers at their
// portrait size: as far behind the player, and above the head of a runner grown by four right doors, so no
// runner on its way stands over the doors' signs.
const Vec3 kMainLowFollowOffset{0, 6.0f, kMainFollowOffset.z};
constexpr float kMainNarrowestView = 8.0f;  // degrees: the doors fill a narrow view from there
const Vec3 kFinishFollowOffset{0, 2.5f, 6.0f};
constexpr float kFollowDamping = 0.12f;  // real seconds

struct DashScene {
  const char* name;
  int questions;
  int opponents;
};
constexpr DashScene kScenes[] = {{kDash3QScene, 3, 9}, {kDash4QScene, 4, 11}};

// Lane markers of a segment with `doors` doors: the middles of its doors.
std::vector<platform::Ref<platform::Transform>> LaneMarkers(platform::World& w, int doors) {
  GameObject& group = w.CreateObject("Lanes " + std::to_string(doors) + " Doors");
  std::vector<platform::Ref<platform::Transform>> markers;
  for (int i = 0; i < doors; ++i) {
    GameObject& marker = w.CreateObject("Lane " + std::to_string(i + 1), &group.transform());
    marker.transform().SetLocalPosition({dash::LaneX(doors, i), 0, 0});
    markers.emplace_back(&marker.transform());
  }
  return markers;
}

void BuildDash(platform::World& w, const DashScene& scene) {
  AddLevelSceneManagers(w);
  w.physics().IgnoreLayerCollision(dash::kRunnerLayer, dash::kRunnerLayer);
  BuildCourseSurroundings(w, static_cast<float>(scene.questions) * dash::kSegmentLength);
  w.Spawn(dash::kStartArea);

  auto& race = w.CreateObject("Dash Race").AddComponent<quizdown::DashRace>();

  GameObject* playerObject = w.Spawn(dash::kPlayerRunner, {0, 0, kFrontRowZ});
  auto* player = playerObject ? playerObject->GetComponent<quizdown::DashPlayerController>() : nullptr;
  if (player) {
    player->zMovementSpeed = kPlayerRunSpeed;
    player->xMovementSpeedMulitplier = kPlayerSteering;
    player->positions_2Door = LaneMarkers(w, 2);
    player->positions_3Door = LaneMarkers(w, 3);
    player->positions_4Door = LaneMarkers(w, 4);
    DressPlayer(*playerObject);
    race.dashPlayer = player;
  }

  SpawnOpponents<quizdown::DashAiController>(
      w, dash::kAiRunner, scene.opponents, "Runner ", 0, kOpponentOutfits, [](int i) { return kStartGrid.At(i); },
      [&race](quizdown::DashAiController& ai) {
        ai.movementSpeed = kAiMovementSpeed;
        ai.sideSpeed = kAiSideSpeed;
        race.dashAis.emplace_back(&ai);
      });

  LevelSceneSetup setup;
  setup.levelType = quizdown::LevelType::DASH;
  setup.questionType = quizdown::QuestionManager::QuestionType::MULTI_CHOICE;
  setup.levelKind = &race;
  setup.howManyQuestionsPerRound = scene.questions;
  setup.dashSegmentPrefab_2Doors = {dash::kSegment2Doors};
  setup.dashSegmentPrefab_3Doors = {dash::kSegment3Doors};
  setup.dashSegmentPrefab_4Doors = {dash::kSegment4Doors};
  setup.dashFinishPrefab = {dash::kFinishLine};
  if (playerObject) setup.cameraTarget = &playerObject->transform();
  setup.introCameraPosition = kIntroCameraPosition;
  setup.introCameraEuler = kIntroCameraEuler;
  setup.mainFollowOffset = kMainFollowOffset;
  setup.finishFollowOffset = kFinishFollowOffset;
  const LevelSceneParts parts = BuildLevelSceneBase(w, setup);
  if (parts.vcamMain) {
    parts.vcamMain->followDamping = kFollowDamping;
    if (playerObject) {
      auto& focus = FollowRunner(w, *parts.vcamMain, playerObject->transform(), (dash::kTrackLeft + dash::kTrackRight) / 2,
                                 kMainFollowShareX, kMainLooksAhead);
      // Aimed and widened for the screen's shape each frame, so the doors and the board are whole on it.
      auto& framing = focus.gameObject().AddComponent<quizdown::DashCameraFraming>();
      framing.vcam = parts.vcamMain;
      framing.focus = &focus;
      framing.player = &playerObject->transform();
      if (parts.endPanel) framing.keepClearOfPanels = {parts.endPanel->gameObject().GetComponent<platform::UiRect>()};
      framing.doorZ = dash::kSegmentDoorZ;
      framing.steerLockZ = dash::kSegmentDisableMoveZ;
      framing.lowOffset = kMainLowFollowOffset;
      framing.minFieldOfView = kMainNarrowestView;
      framing.doorLeft = dash::kDoorSpanLeft;
      framing.doorRight = dash::kDoorSpanRight;
      framing.doorTop = dash::kDoorRowTop;
      framing.boardZ = dash::kBoardZ;
      framing.boardLeft = dash::kDoorSpanLeft - dash::kBoardOverhang;
      framing.boardRight = dash::kDoorSpanRight + dash::kBoardOverhang;
      framing.boardBottom = dash::kBoardY - dash::kBoardHeight / 2;
      framing.boardTop = dash::kBoardY + dash::kBoardHeight / 2;
      framing.topClear = kHudBandHeight;
      framing.bottomClear = kHudBottomBandHeight;
    }
  }
}

}  // namespace

void RegisterDashScenes(platform::World& world) {
  dash::RegisterDashTemplates(world);
  for (const DashScene& scene : kScenes)
    world.registry().AddScene(scene.name, [scene](platform::World& w) { BuildDash(w, scene); }, "DASH");
}

}  // namespace scenes
