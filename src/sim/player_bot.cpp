/*
 * Decides in each frame whether to deal with the menu, the end panel or the round, and acts
 * through a single BotHand. Update first drops what belonged to the old scene, then lets the hand
 * carry on, and starts something new only when no tap is under way. UseMenu and UseEndPanel
 * remember no progress: they look at what is shown and are called again in later frames until the
 * scene changes.
 */
#include "sim/player_bot.h"

#include <cmath>

#include "match/end_game_panel.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/level_kind.h"
#include "menu/menu_manager.h"
#include "publisher/privacy/privacy_helper.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

void PlayerBot::Awake() {
  world().DontDestroyOnLoad(gameObject());
  hand_ = std::make_unique<BotHand>(world());
}

void PlayerBot::Update() {
  if (world().sceneName() != scene_) {
    // Leaving the menu for a level is a match begun.
    if (menuSeen_ && matchesToStart > 0) --matchesToStart;
    // Stays false from one level to the next, so only leaving the menu lowers matchesToStart.
    menuSeen_ = false;
    scene_ = world().sceneName();
    hand_->Reset();
    levelBot_.reset();
    levelKind_.Reset();
  }
  hand_->Run();
  if (hand_->tapping()) return;

  if (MenuManager::Instance) {
    menuSeen_ = true;
    UseMenu();
    return;
  }
  GameManager* director = GameManager::Instance.Get();
  if (director && director->isPaused) {
    // The round may be settled while the level bot still holds something. That is let go first,
    // and the panel waits for a later frame because UseEndPanel needs an idle hand.
    if (!hand_->idle()) {
      hand_->Release();
      return;
    }
    UseEndPanel();
    return;
  }
  PlayRound();
}

void PlayerBot::PlayRound() {
  GameManager* director = GameManager::Instance.Get();
  LevelKind* kind = director ? director->levelKind.Get() : nullptr;
  if (!kind) return;
  // One level bot serves a whole round, so what it remembers lasts from frame to frame; a new
  // level kind gets a new one.
  if (levelKind_.Get() != kind) {
    levelKind_ = kind;
    levelBot_ = MakeLevelBot(*kind);
  }
  if (!levelBot_) return;
  BotTurn turn{world(), *hand_, choices, tally_};
  levelBot_->Play(turn);
}

void PlayerBot::UseMenu() {
  if (world().sceneLoadPending() || !hand_->idle()) return;
  MenuManager& menu = *MenuManager::Instance;
  // A first launch asks about privacy over everything else: the bot declines.
  for (PrivacyHelper* privacy : world().FindObjectsOfType<PrivacyHelper>())
    if (privacy->canvasGroup && privacy->canvasGroup->alpha > 0.5f) {
      for (platform::Button* button : privacy->gameObject().GetComponentsInChildren<platform::Button>())
        if (button->gameObject().name() == "Opt Out" && hand_->TapWhenReachable(*button, panelDelay)) return;
      // Returns even when nothing was tapped: while the question is up, nothing behind it is
      // tried.
      return;
    }
  if (menu.countrySelector && menu.countrySelector->activeInHierarchy()) {
    // A fresh player is asked for a country first: any flag on the page will do.
    for (platform::Button* cell : menu.countrySelector->GetComponentsInChildren<platform::Button>())
      if (cell->gameObject().name().rfind("Country ", 0) == 0 && hand_->TapWhenReachable(*cell, panelDelay)) return;
    return;
  }
  // Checked after privacy and country, so those are answered even when no match is to be started.
  if (matchesToStart <= 0) return;
  for (platform::Button* button : world().FindObjectsOfType<platform::Button>())
    if (button->gameObject().name() == "Play") {
      hand_->TapWhenReachable(*button, panelDelay);
      return;
    }
}

void PlayerBot::UseEndPanel() {
  GameUi* ui = GameUi::Instance.Get();
  if (!ui || !hand_->idle()) return;
  // Beaten: the lose content covers the panel and offers only the way back to the menu.
  if (ui->cgLose && ui->cgLose->alpha > 0.5f) {
    for (platform::Button* button : ui->cgLose->gameObject().GetComponentsInChildren<platform::Button>())
      if (hand_->TapWhenReachable(*button, panelDelay)) return;
    return;
  }
  if (!ui->endGamePanel || !ui->endGamePanel->activeInHierarchy() || !ui->endPanel || !ui->endPanel->bNext) return;
  // At a scale of 0.98 the button is still left alone; at 0.995 it counts as settled.
  platform::Transform& next = *ui->endPanel->bNext;
  // Pressed once it has popped in and settled.
  if (std::abs(next.localScale().x - 1.0f) > 0.01f) return;
  if (auto* button = next.gameObject().GetComponent<platform::Button>()) hand_->TapWhenReachable(*button, panelDelay);
}

}  // namespace quizdown
