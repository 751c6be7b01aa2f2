/*
 * Builds the shared worlds for coin, quest and toast tests. A test fills QuestPoolDefs(), hands
 * RegisterProgressionScenes to its TestWorld and loads "Level" or "Menu" by name. Registering only
 * stores the builders; the pool is made when a scene loads, so the descriptions have to be in
 * place before LoadScene. Both scenes get the same quest and coin objects, after which each adds
 * its own views.
 */
#pragma once
// Scenes for the progression tests: a level with the quest tracker, coins and toasts, and a menu with
// the quests panel. The quest pool is rebuilt from its description on every world, as a fresh process
// would rebuild it from the content.
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "progression/currency_manager.h"
#include "progression/quest_manager.h"
#include "progression/quests_panel.h"
#include "progression/toast_manager.h"
#include "progression/toast_view.h"

namespace testing_support {

// Tests fill this with brace lists, so the order of the fields is part of its use. There is no
// index, because a quest's number comes from its place in the list.
struct QuestDef {
  std::string title;
  quizdown::Quest::Unit unit;
  int quota;
  int rewardCoins = 10;
  bool isSingleGame = false;
};

// An inline function with a local static gives one list to every test file in the program. It
// keeps its content from one test to the next, so a test that depends on the pool must set or
// clear it first.
inline std::vector<QuestDef>& QuestPoolDefs() {
  static std::vector<QuestDef> defs;
  return defs;
}

// Makes new Quest objects on each call, so progress counted in one world cannot show up in the
// next.
inline std::vector<quizdown::QuestRef> BuildPool() {
  std::vector<quizdown::QuestRef> pool;
  for (const QuestDef& s : QuestPoolDefs()) {
    auto q = std::make_shared<quizdown::Quest>();
    // The size before the push is the position the quest is about to take: 0 for the first, 1 for
    // the second.
    q->index = static_cast<int>(pool.size());
    q->title = s.title;
    q->unit = s.unit;
    q->quota = s.quota;
    q->rewardCoins = s.rewardCoins;
    q->isSingleGame = s.isSingleGame;
    pool.push_back(q);
  }
  return pool;
}

// Returns the new component, not the child object, so callers can store its address directly in a
// view's field. The world owns both.
template <typename T>
T& AddChild(platform::GameObject& parent, const std::string& name) {
  return parent.world().CreateObject(name, &parent.transform()).AddComponent<T>();
}

inline void RegisterProgressionScenes(platform::World& world) {
  world.registry().AddTemplate("Toast Card", [](platform::GameObject& root) {
    auto& view = root.AddComponent<quizdown::ToastView>();
    view.iSprite = &AddChild<platform::Image>(root, "Icon");
    view.tTitle = &AddChild<platform::Text>(root, "Title");
    view.tBody = &AddChild<platform::Text>(root, "Body");
    // Distinct names for the three icons, so a test can tell from the sprite which kind of toast
    // was shown.
    view.spQuest = "icons/quest";
    view.spShop = "icons/shop";
    view.spMisc = "icons/misc";
  });
  auto common = [](platform::World& w) {
    // Runs at each scene load, which is why a test may still change the descriptions after its
    // world has been made.
    w.CreateObject("Quests").AddComponent<quizdown::QuestManager>().allQuests = BuildPool();
    auto& coins = w.CreateObject("Coins").AddComponent<quizdown::CurrencyManager>();
    coins.coinsTexts = {&AddChild<platform::Text>(coins.gameObject(), "Coins A"),
                        &AddChild<platform::Text>(coins.gameObject(), "Coins B")};
  };
  // The shared builder is captured by copy, since the scene is built after this function has
  // returned and its locals are gone.
  world.registry().AddScene("Level", [common](platform::World& w) {
    common(w);
    auto& toasts = w.CreateObject("Toasts").AddComponent<quizdown::ToastManager>();
    toasts.toastParent = &w.CreateObject("Toast Area");
    // Has to match the template name registered above, as the card is found by that name.
    toasts.toastPrefab = {"Toast Card"};
  });
  world.registry().AddScene("Menu", [common](platform::World& w) {
    common(w);
    auto& menu = w.CreateObject("Main Menu").AddComponent<platform::VisibilityGroup>();
    platform::GameObject& root = w.CreateObject("Quests Panel");
    // The panel starts hidden, with the menu's own group beside it, so a test can open it and
    // watch both.
    root.AddComponent<platform::VisibilityGroup>().Hide();
    auto& panel = root.AddComponent<quizdown::QuestsPanel>();
    panel.cgMenu = &menu;
    panel.cInProgress = platform::Color::Rgb(0xff0000);
    panel.cComplete = platform::Color::Rgb(0x00ff00);
    const char* slots[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& cell = w.CreateObject(std::string("Cell ") + slots[i], &root.transform());
      auto* animator = &cell.AddComponent<platform::Animator>();
      auto* title = &AddChild<platform::Text>(cell, "Title");
      auto* coins = &AddChild<platform::Text>(cell, "Coins");
      auto* progress = &AddChild<platform::Text>(cell, "Progress");
      auto* bar = &AddChild<platform::Image>(cell, "Bar");
      auto* claim = &AddChild<platform::Button>(cell, "Claim");
      auto* burst = &AddChild<platform::ParticleEffect>(cell, "Burst");
      // The slot number is copied because the loop variable is gone by the time the button is
      // pressed. The panel is captured by reference and refers to the component held by the world.
      claim->AddListener([&panel, i] { panel.ClaimPressed(i); });
      panel.SetSlot(i, {animator, title, coins, progress, bar, claim, burst});
    }
  });
}

// Searches the world anew on each call, so ask again after an event that may add cards. The
// pointers belong to the world.
inline std::vector<quizdown::ToastView*> ToastCards(platform::World& world) {
  return world.FindObjectsOfType<quizdown::ToastView>(true);
}

}  // namespace testing_support
