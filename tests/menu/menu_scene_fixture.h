#pragma once
// The authored splash and menu scenes on the headless harness, with the level scenes the match sequencer
// names stood in for by empty scenes.
#include <gtest/gtest.h>

#include <string>

#include "state/dip.h"
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "menu/menu_manager.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"
#include "progression/shop_panel.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "support/process_reset.h"
#include "support/test_world.h"

namespace menu_test {

inline void RegisterGame(platform::World& world) {
  scenes::RegisterAll(world);
  for (const char* level : {"Dash 3Q", "Dash 4Q"})
    if (!world.registry().FindScene(level)) world.registry().AddScene(level, [](platform::World&) {}, "TEST");
}

class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProcess();
    // The privacy question, asked on a first launch over everything, is answered: these tests are about the
    // menu beneath it.
    quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppOptIn, 0);
  }
  void TearDown() override { testing_support::ResetProcess(); }

  // Loads the menu and runs its first frame.
  void OpenMenu() {
    ASSERT_TRUE(w.LoadScene(scenes::kMenuScene));
    w.Step();
  }
  quizdown::MenuManager& Menu() { return *quizdown::MenuManager::Instance; }

  // An element of the menu canvas by path, active or not.
  platform::GameObject& Ui(const std::string& path) {
    platform::GameObject* canvas = nullptr;
    for (platform::GameObject* root : w->RootObjects())
      if (root->name() == "Menu Canvas") canvas = root;
    platform::GameObject* found = canvas ? canvas->Find(path) : nullptr;
    if (!found) ADD_FAILURE() << "no element " << path;
    return found ? *found : *canvas;
  }
  template <typename T>
  T& UiComponent(const std::string& path) {
    T* component = Ui(path).GetComponent<T>();
    if (!component) ADD_FAILURE() << path << " lacks the component";
    return *component;
  }

  // A tap on the middle of an element, as the player's finger would give it.
  void TapOn(platform::GameObject& element) {
    const auto corners = element.GetComponent<platform::UiRect>()->CanvasCorners();
    const platform::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
    w.Tap(platform::CanvasToScreen(w.world(), middle));
  }
  void TapOn(const std::string& path) { TapOn(Ui(path)); }

  testing_support::TestWorld w{RegisterGame};
};

}  // namespace menu_test
