#include "scenes/gapjump_scenes.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "levels/dash/dash_camera_focus.h"
#include "levels/gapjump/gapjump_ai_controller.h"
#include "levels/gapjump/gapjump_player_controller.h"
#include "levels/gapjump/gapjump_race.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/physics/physics_world.h"
#include "platform/time.h"
#include "scenes/contestant_parts.h"
#include "scenes/course_surroundings.h"
#include "scenes/dash_templates.h"
#include "scenes/gapjump_templates.h"
#include "scenes/level_scene_base.h"
#include "scenes/race_scene_parts.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

// ---- Tuning ----
// Forward speed of the runners, world units a second (given to the runners per physics step), per scene
// below. With 26-unit segments a runner at 10 covers the stretch from one landing to the next gap in
// about 2 s, so most of a round is spent at the gaps, where the answers decide it.
constexpr float MovementSpeed(float runSpeed) { return runSpeed / platform::Time::kFixedDeltaTime; }
// The start: the player stands level with the front row and ties go to the player. The rows behind lose
// about a sixth of a second each, small beside an AI's 5.8 to 8.7 s of thinking at every gap. Six a row
// and rows close together keep even the biggest crowd on the start area (14 units deep).
constexpr float kFrontRowZ = -2.5f;
constexpr float kRowSpacing = 1.5f;
const float kFrontRowAiX[] = {-3.0f, 3.0f, 6.0f};  // beside the player, who starts at x = 0
const float kBackRowX[] = {-4.3f, -2.2f, 1.8f, 3.6f, 5.4f, 7.2f};  // none in the player's lane
constexpr StartGrid kStartGrid{kFrontRowAiX, kBackRowX, kFrontRowZ, kRowSpacing};
constexpr int kOpponentOutfits = 5;  // every hat, the player's cap too

// Cameras: the intro looks down the course from above the start; play follows the player from behind and
// above, aimed past the gap ahead so the runner sits low on the screen, under the question panel; the
// finish camera turns to the player's face.
const Vec3 kIntroCameraPosition{1.5f, 14.0f, -24.0f};
const Vec3 kIntroCameraEuler{24, 0, 0};
constexpr float kMainLooksAhead = 10.0f;
constexpr float kMainFollowShareX = 0.3f;
const Vec3 kMainFollowOffset{0, 11.0f, -11.0f - kMainLooksAhead};
const Vec3 kFinishFollowOffset{0, 2.5f, 6.0f};
constexpr float kFollowDamping = 0.12f;  // real seconds

// The AIs' odds and thinking time are fixed; the crowd sets how soon the third of them is through, so
// both how often a player who misses now and then is beaten and how long a lost round lasts. It is a weak
// lever: with typed questions of every difficulty asked, 30 or 40 opponents shorten a lost 3-gap round by
// 7 and 10 s (of about 70) and a 60 %-right player still qualifies 95 and 92 % of the time, while every
// runner costs frame time on a phone; 20 and 22 keep the frame near the dash level's.
// The run: 3 gaps at 10 keep an always-right round near 28 s, above the 25 s a round should last at the
// least. With 4 gaps the waits at the gaps add up (an always-right round 35 s, a 60 %-right one near
// 48 s), so its runners run faster, which takes about 3 s off every round and changes no outcome: the
// field is stopped at every gap, and a jump always starts from rest.
struct GapJumpScene {
  const char* name;
  int questions;
  int opponents;
  float runSpeed;
};
constexpr GapJumpScene kScenes[] = {{kGapJump3QScene, 3, 20, 10.0f}, {kGapJump4QScene, 4, 22, 14.0f}};
constexpr int kMaxSegments = 4;

void BuildGapJump(platform::World& w, const GapJumpScene& scene) {
  AddLevelSceneManagers(w);
  w.physics().IgnoreLayerCollision(gapjump::kRunnerLayer, gapjump::kRunnerLayer);
  BuildCourseSurroundings(
      w, static_cast<float>(scene.questions) * (static_cast<float>(gapjump::kSegmentLength) + gapjump::kGapLength));
  w.Spawn(dash::kStartArea);

  auto& race = w.CreateObject("Gap Jump Race").AddComponent<quizdown::GapJumpRace>();
  KeepNamesUncrowded(w);
  GameObject* playerObject = w.Spawn(gapjump::kPlayerRunner, {0, 0, kFrontRowZ});
  if (auto* player = playerObject ? playerObject->GetComponent<quizdown::GapJumpPlayerController>() : nullptr) {
    player->movementSpeed = MovementSpeed(scene.runSpeed);
    DressPlayer(*playerObject);
    race.gapJumpPlayer = player;
  }
  SpawnOpponents<quizdown::GapJumpAiController>(
      w, gapjump::kAiRunner, scene.opponents, "Runner ", 0, kOpponentOutfits, [](int i) { return kStartGrid.At(i); },
      [&race, &scene](quizdown::GapJumpAiController& ai) {
        ai.movementSpeed = MovementSpeed(scene.runSpeed);
        race.gapJumpAis.emplace_back(&ai);
      });

  LevelSceneSetup setup;
  setup.levelType = quizdown::LevelType::GAPJUMP;
  setup.questionType = quizdown::QuestionManager::QuestionType::FREE_ENTRY;
  setup.levelKind = &race;
  setup.howManyQuestionsPerRound = scene.questions;
  setup.gapJumpSegmentPrefab = {gapjump::kSegment};
  setup.gapJumpFinishPrefab = {gapjump::FinishTemplate(std::min(scene.questions, kMaxSegments))};
  if (playerObject) setup.cameraTarget = &playerObject->transform();
  setup.introCameraPosition = kIntroCameraPosition;
  setup.introCameraEuler = kIntroCameraEuler;
  setup.mainFollowOffset = kMainFollowOffset;
  setup.finishFollowOffset = kFinishFollowOffset;
  const LevelSceneParts parts = BuildLevelSceneBase(w, setup);
  if (parts.vcamMain && playerObject) {
    parts.vcamMain->followDamping = kFollowDamping;
    FollowRunner(w, *parts.vcamMain, playerObject->transform(), (gapjump::kTrackLeft + gapjump::kTrackRight) / 2,
                 kMainFollowShareX, kMainLooksAhead);
  }
}

}  // namespace

void RegisterGapJumpScenes(platform::World& world) {
  gapjump::RegisterGapJumpTemplates(world, kMaxSegments);
  for (const GapJumpScene& scene : kScenes)
    world.registry().AddScene(scene.name, [scene](platform::World& w) { BuildGapJump(w, scene); }, "GAPJUMP");
}

}  // namespace scenes
