/*
 * Registers the opening scene and builds it: a canvas with a background, a logo panel and a
 * tagline, plus a controller on an object of its own. The builder only lays things out and hands
 * the controller its settings. Whatever moves or changes scene afterwards is the controller's
 * part, driven by the logo's transform and the menu scene's name.
 */
#include "scenes/splash_scene.h"

#include "menu/menu_widgets.h"
#include "menu/splash_controller.h"
#include "platform/game_object.h"
#include "platform/graphics/ui_style.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/menu_scene.h"

namespace scenes {

namespace {

using namespace quizdown::widgets;

const platform::Vec2 kScaleRange{0.15f, 0.3f};
const platform::Vec2 kRotationRange{-8, 8};
constexpr float kElasticity = 0.5f;

void BuildSplash(platform::World& w) {
  // The splash is the first scene of a run: the long-lived managers start here, while the logo shows.
  AddLongLivedManagers(w);

  platform::GameObject& canvas = w.CreateObject("Splash Canvas");
  canvas.AddComponent<platform::Canvas>();
  platform::GameObject& background = Fill(canvas, "Background");
  background.AddComponent<platform::Image>().color = palette::deepBlue;

  platform::GameObject& logo = Place(canvas, "Logo", kCenter, {0, 120}, {880, 320});
  Panel(logo, palette::orange, 80);
  // Used without a null check, so the logo must already carry a UiStyle here; keep this after
  // Panel.
  logo.GetComponent<platform::UiStyle>()->shade = 0.25f;
  // A child of the logo, so it follows the logo's transform; the tagline hangs from the canvas and
  // does not.
  Caption(Fill(logo, "Word", 20), "QUIZDOWN", 150);
  Caption(Place(canvas, "Tagline", kCenter, {0, -130}, {900, 90}), "ANSWER FAST. RUN FASTER.", 56, palette::gold);

  auto& splash = w.CreateObject("Splash").AddComponent<quizdown::SplashController>();
  splash.duration = kSplashSeconds;
  splash.logo = &logo.transform();
  splash.scaleRange = kScaleRange;
  splash.rotRange = kRotationRange;
  splash.elasticity = kElasticity;
  splash.mainSceneName = kMenuScene;
}

}  // namespace

void RegisterSplashScene(platform::World& world) { world.registry().AddScene(kSplashScene, BuildSplash, "SPLASH"); }

}  // namespace scenes
