/*
 * Gathers the registration calls of the scene and template families in one place and picks the
 * name of the scene to open. StartScene looks in the same registry, so RegisterAll has to run
 * first.
 */
#include "scenes/scene_catalog.h"

#include "scenes/dash_scenes.h"
#include "scenes/effect_templates.h"
#include "scenes/gapjump_scenes.h"
#include "scenes/menu_scene.h"
#include "scenes/publisher_templates.h"
#include "scenes/rapid_fire_scenes.h"
#include "scenes/showcase_scene.h"
#include "scenes/splash_scene.h"
#include "scenes/trapdoor_scenes.h"
#include "scenes/windup_scenes.h"
#include "platform/ui/ui_system.h"
#include "state/sound_cues.h"

namespace scenes {

void RegisterAll(platform::World& world) {
  // Set on the world's interface system, not by a scene.
  world.ui().clickSound = quizdown::cue::kTap;
  // Each scene family adds its registration call here as it is authored.
  RegisterEffectTemplates(world);
  RegisterPublisherTemplates(world);
  RegisterShowcaseScene(world);
  RegisterSplashScene(world);
  RegisterMenuScene(world);
  RegisterDashScenes(world);
  RegisterRapidFireScenes(world);
  RegisterGapJumpScenes(world);
  RegisterTrapDoorScenes(world);
  RegisterWindUpScenes(world);
}

// Only the start scene is looked up; the showcase name is returned without checking that it is
// registered.
std::string StartScene(platform::World& world) {
  return world.registry().FindScene(kStartScene) ? kStartScene : kShowcaseScene;
}

}  // namespace scenes
