#pragma once
#include <string>

#include "match/level_kind.h"
#include "match/level_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene/scene_registry.h"
#include "presentation/names_off_text.h"
#include "questions/question_manager.h"

namespace platform {
class Animator;
class Button;
class GameObject;
class Transform;
class VirtualCamera;
class World;
}  // namespace platform

namespace quizdown {
class ChestManager;
class EndGamePanel;
class GameManager;
class GameUi;
}  // namespace quizdown

namespace scenes {

// What a level scene file hands the shared part of its scene: its kind, its question type and the
// references of the kind (made by the scene file before the call).
struct LevelSceneSetup {
  quizdown::LevelType levelType = quizdown::LevelType::DASH;
  quizdown::QuestionManager::QuestionType questionType = quizdown::QuestionManager::QuestionType::MULTI_CHOICE;
  // The kind's controller with its contestants; when empty the director looks for one of `levelType`.
  platform::Ref<quizdown::LevelKind> levelKind;
  int howManyQuestionsPerRound = 3;

  // Course templates of the race kinds.
  platform::Template dashSegmentPrefab_2Doors;
  platform::Template dashSegmentPrefab_3Doors;
  platform::Template dashSegmentPrefab_4Doors;
  platform::Template dashFinishPrefab;
  platform::Template gapJumpSegmentPrefab;
  platform::Template gapJumpFinishPrefab;

  // What play's camera and the finish camera follow (the player's contestant); empty: they hold the poses
  // below.
  platform::Ref<platform::Transform> cameraTarget;
  platform::Vec3 introCameraPosition{0, 14, -16};
  platform::Vec3 introCameraEuler{35, 0, 0};
  platform::Vec3 mainCameraPosition{0, 8, -10};
  platform::Vec3 mainCameraEuler{30, 0, 0};
  platform::Vec3 mainFollowOffset{0, 7, -9};
  platform::Vec3 finishFollowOffset{0, 2.5f, 6};

  bool withTutorial = true;
  // Empty: the kind's own lines.
  std::string readyCaption;
  std::string tutorialCaption;
};

// The shared parts, for a scene file that wants to adjust or wire them further.
struct LevelSceneParts {
  quizdown::GameManager* director = nullptr;
  quizdown::GameUi* ui = nullptr;
  quizdown::EndGamePanel* endPanel = nullptr;
  quizdown::ChestManager* chest = nullptr;
  platform::VirtualCamera* vcamIntro = nullptr;
  platform::VirtualCamera* vcamMain = nullptr;
  platform::VirtualCamera* vcamFinish = nullptr;
  platform::Button* bNext = nullptr;
  platform::Button* bMenu = nullptr;
  platform::Button* bLoseMenu = nullptr;  // on the lose content, above the end panel
  platform::Animator* animTutorial = nullptr;  // null without a tutorial
};

// What a level scene needs before its contestants: the long-lived managers, the country table the flags
// come from, and, when the run starts at this scene (opened directly, not from the menu), the stored state
// the menu would have put in force: the player's name and the haptics switch.
void AddLevelSceneManagers(platform::World& world);

// The round display's band at the top of the screen, in canvas units below the safe area's top edge: the
// round caption, the place and the progress bar sit in it; play's camera keeps what is read below it.
inline constexpr float kHudBandHeight = 200;
// The ready caption's band at the bottom, above the safe area's bottom edge.
inline constexpr float kHudBottomBandHeight = 270;

// Builds what every level scene has: the director, the main camera and the intro, play and finish virtual
// cameras, the round display on its canvas (round caption, place, progress bar, ready captions, win and
// lose content, the end panel with its buttons, the chest and coins), the intro caption and the tutorial.
LevelSceneParts BuildLevelSceneBase(platform::World& world, const LevelSceneSetup& setup);

// Keeps the contestants' names from piling up on each other, off the round display's bands and off the
// world texts given (NamesOffText), and, made before BuildLevelSceneBase, off its end panel; returns it for
// more to keep clear.
quizdown::NamesOffText& KeepNamesUncrowded(platform::World& world, std::vector<platform::Ref<platform::WorldText>> keepClear = {});

// The one-line goal of a kind shown while it plays, and the tutorial card's text.
const char* ReadyCaptionFor(quizdown::LevelType type);
const char* TutorialCaptionFor(quizdown::LevelType type);

}  // namespace scenes
