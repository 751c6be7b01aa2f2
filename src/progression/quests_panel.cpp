/*
 * Shows the quest manager's three slots as cells and passes claim presses back to it. UpdateQuests
 * reads the slots afresh and pushes them into the widgets, so the panel keeps no quest state of
 * its own. It runs once shortly after the start and again whenever the manager saves. Show and
 * Hide swap this panel with the menu.
 */
#include "progression/quests_panel.h"

#include "platform/animation/animator.h"
#include "platform/format.h"
#include "platform/game_object.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "progression/quest_manager.h"

namespace quizdown {

platform::Ref<QuestsPanel> QuestsPanel::Instance;

namespace {

// Plain pointers gathered for a single refresh; an element may be null, and Fill then skips it.
struct Cell {
  platform::Animator* animator;
  platform::Text* title;
  platform::Text* coins;
  platform::Text* progress;
  platform::Image* bar;
  platform::Button* claim;
};

// Sets color and fill in both branches, because a claimed cell goes from complete back to in
// progress. A quest at 3 of 10 fills the bar to 0.3.
void Fill(const Cell& cell, const Quest& quest, platform::Color inProgress, platform::Color complete) {
  if (cell.title) cell.title->SetRichText(quest.title);
  if (cell.coins) cell.coins->SetRichText(platform::FormatN0(quest.rewardCoins));
  if (cell.claim) cell.claim->interactable = quest.isComplete;
  if (cell.animator) cell.animator->SetBool("isClaimable", quest.isComplete);
  if (quest.isComplete) {
    if (cell.progress) cell.progress->SetRichText("COMPLETE!");
    if (cell.bar) {
      cell.bar->color = complete;
      cell.bar->fillAmount = 1;
    }
  } else {
    if (cell.progress)
      cell.progress->SetRichText(platform::FormatN0(quest.progress) + " / " + platform::FormatN0(quest.quota));
    if (cell.bar) {
      cell.bar->color = inProgress;
      cell.bar->fillAmount = static_cast<float>(quest.progress) / static_cast<float>(quest.quota);
    }
  }
}

}  // namespace

void QuestsPanel::SetSlot(int slot, const SlotView& v) {
  // Generic parameters let one lambda write to the differently typed references of any cell.
  auto assign = [&v](auto& animator, auto& title, auto& coins, auto& progress, auto& bar, auto& claim, auto& burst) {
    animator = v.animator, title = v.title, coins = v.coins, progress = v.progress;
    bar = v.bar, claim = v.claim, burst = v.burst;
  };
  if (slot == 0) assign(animatorA, tTitleA, tCoinsA, tProgressA, iProgressA, bClaimA, psClaimA);
  else if (slot == 1) assign(animatorB, tTitleB, tCoinsB, tProgressB, iProgressB, bClaimB, psClaimB);
  else assign(animatorC, tTitleC, tCoinsC, tProgressC, iProgressC, bClaimC, psClaimC);
}

void QuestsPanel::Start() {
  Invoke("UpdateQuests", firstRefreshDelay, [this] { UpdateQuests(); });
}

void QuestsPanel::UpdateQuests() {
  QuestManager* tracker = QuestManager::Instance.Get();
  // Without a quest manager the cells keep what they last showed.
  if (!tracker) return;
  const Cell cells[] = {
      {animatorA.Get(), tTitleA.Get(), tCoinsA.Get(), tProgressA.Get(), iProgressA.Get(), bClaimA.Get()},
      {animatorB.Get(), tTitleB.Get(), tCoinsB.Get(), tProgressB.Get(), iProgressB.Get(), bClaimB.Get()},
      {animatorC.Get(), tTitleC.Get(), tCoinsC.Get(), tProgressC.Get(), iProgressC.Get(), bClaimC.Get()},
  };
  for (int which = 0; which < 3; ++which) {
    const Cell& cell = cells[which];
    // Slot() returns null only outside 0 to 2, so it can be dereferenced directly here.
    if (const QuestRef& quest = *tracker->Slot(which)) {
      Fill(cell, *quest, cInProgress, cComplete);
    } else if (cell.claim) {
      cell.claim->interactable = false;  // an empty slot (no quests authored) has nothing to claim
    }
  }
}

void QuestsPanel::ClaimPressed(int index) {
  world().haptics().Play(platform::HapticKind::Success);
  platform::ParticleEffect* bursts[] = {psClaimA.Get(), psClaimB.Get(), psClaimC.Get()};
  if (index >= 0 && index < 3 && bursts[index]) bursts[index]->Play();
  // No refresh is needed after this: the claim ends in SaveQuests, which calls UpdateQuests on the
  // current panel.
  if (QuestManager::Instance) QuestManager::Instance->ClaimObjectiveRewards(index);
}

void QuestsPanel::Show() {
  if (auto* own = gameObject().GetComponent<platform::VisibilityGroup>()) own->Show();
  if (cgMenu) cgMenu->Hide();
}

void QuestsPanel::Hide() {
  if (cgMenu) cgMenu->Show();
  if (auto* own = gameObject().GetComponent<platform::VisibilityGroup>()) own->Hide();
}

}  // namespace quizdown
