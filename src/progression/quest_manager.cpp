/*
 * Counts game events into quests held in three slots, saves them and swaps a claimed quest for a
 * new one. Start either loads the saved slots or draws fresh ones. Events then go through
 * IncrementQuestProgress to CheckQuests, which completes quests that reached their quota and
 * saves; ClaimObjectiveRewards pays and refills a slot through NewRandomQuest. Slots share the
 * pool's records, so resetting a drawn quest changes the pool's record too. Of a quest only index
 * and progress are stored; completion is worked out again on loading.
 */
#include "progression/quest_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "progression/currency_manager.h"
#include "progression/quests_panel.h"
#include "progression/toast_manager.h"
#include "state/sound_cues.h"

namespace quizdown {

platform::Ref<QuestManager> QuestManager::Instance;

namespace {

constexpr const char* kSlotNames[] = {"A", "B", "C"};

struct SlotKeys {
  IntPrefKey index;
  IntPrefKey progress;
};
// Indexed by slot number, in the order of Slot and kSlotNames; another order would read existing
// saves into the wrong slots.
constexpr std::array<SlotKeys, 3> kSlotKeys{{
    {QuestManager::ppQuestAIndex, QuestManager::ppQuestAProgress},
    {QuestManager::ppQuestBIndex, QuestManager::ppQuestBProgress},
    {QuestManager::ppQuestCIndex, QuestManager::ppQuestCProgress},
}};

}  // namespace

// The first manager lives on through scene loads; one that comes with a later scene removes its
// own object, so the running counts are kept.
void QuestManager::Awake() {
  if (Instance && Instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
}

void QuestManager::Start() {
  // Slot A's index stands for the whole save: SaveQuests writes it whenever that slot holds a
  // quest.
  if (HasPref(world().prefs(), ppQuestAIndex))
    LoadQuests();
  else
    InitQuests();
}

QuestRef* QuestManager::Slot(int which) {
  switch (which) {
    case 0:
      return &questA;
    case 1:
      return &questB;
    case 2:
      return &questC;
    default:
      return nullptr;
  }
}

QuestManager::SlotList QuestManager::DistinctSlots() {
  // A pool too small for three different quests can leave one record in two slots; it then counts once.
  SlotList slots;
  for (int which = 0; which < 3; ++which) {
    Quest* quest = Slot(which)->get();
    if (!quest) continue;
    if (std::none_of(slots.begin(), slots.end(), [quest](const auto& s) { return s.second == quest; }))
      slots.slots[slots.count++] = {which, quest};
  }
  return slots;
}

// Ends in a check and a save whether or not a slot matched. A complete quest goes on counting.
void QuestManager::IncrementQuestProgress(int amount, Quest::Unit unit) {
  for (auto [which, quest] : DistinctSlots())
    // Saturating, and never backwards: the stored count stays a count whatever a caller passes.
    if (quest->unit == unit) quest->progress = SaturatingAdd(quest->progress, std::max(amount, 0));
  CheckQuests();
}

// Changes memory only; the store follows at the next SaveQuests. Complete quests keep their
// progress, as loading derives completion from it and a zero would take an unclaimed reward away.
void QuestManager::ResetSingleGameQuests() {
  for (auto [which, quest] : DistinctSlots())
    if (quest->isSingleGame && !quest->isComplete) quest->progress = 0;
}

void QuestManager::CheckQuests() {
  for (auto [which, quest] : DistinctSlots())
    if (quest->progress >= quest->quota && !quest->isComplete) CompleteQuest(which);
  SaveQuests();
  // Cleared after the loop, so every quest completed in the first check goes without a toast.
  // After a load these had already reached their quota when saved.
  isFirstCheck = false;
}

void QuestManager::CompleteQuest(int which) {
  QuestRef* slot = Slot(which);
  if (!slot || !*slot) return;
  Quest& quest = **slot;
  quest.isComplete = true;
  world().sound().Play(cue::kQuestDone);
  platform::Log::Info("Quest completed: " + quest.title);
  if (isFirstCheck) return;
  const Toast toast{Toast::ToastType::QUEST, "Goal Completed!", quest.title};
  if (world().sceneLoadPending())
    heldToasts_.push_back(toast);
  else if (ToastManager::Instance)
    ToastManager::Instance->DisplayToast(toast);
}

// Held toasts wait for the load to end and for a ToastManager to exist, then go out in the order
// they were raised.
void QuestManager::Update() {
  if (heldToasts_.empty() || world().sceneLoadPending() || !ToastManager::Instance) return;
  for (const Toast& toast : heldToasts_) ToastManager::Instance->DisplayToast(toast);
  heldToasts_.clear();
}

bool QuestManager::RewardsAvailable() const {
  for (const QuestRef* slot : {&questA, &questB, &questC})
    if (*slot && (*slot)->isComplete) return true;
  return false;
}

// The reward is read before the slot is refilled, because the draw puts another quest there. A
// slot number outside 0 to 2 only saves.
void QuestManager::ClaimObjectiveRewards(int which) {
  QuestRef* slot = Slot(which);
  if (slot) {
    QuestsCompleted = SaturatingAdd(QuestsCompleted, 1);
    if (*slot) {
      const int reward = (*slot)->rewardCoins;
      if (CurrencyManager::Instance) {
        CurrencyManager::Instance->AddCoins(reward);
      } else {
        platform::Log::Error(
            "A quest was claimed in a scene without a CurrencyManager; its coins go to the stored balance.");
        CurrencyManager::AddStoredCoins(world().prefs(), reward);
      }
    }
    *slot = NewRandomQuest(which);
  }
  SaveQuests();
}

QuestRef QuestManager::NewRandomQuest(int refilling) {
  std::vector<QuestRef> drawable;
  for (const QuestRef& q : allQuests)
    if (CanBeDrawn(q)) drawable.push_back(q);
  if (drawable.empty()) {
    if (!warnedShortPool_) {
      warnedShortPool_ = true;
      platform::Log::Warning(allQuests.empty() ? "QuestManager has no quests; the quest slots stay empty."
                                               : "No quest of the " + std::to_string(allQuests.size()) +
                                                     " can be completed in this game; the quest slots stay empty.");
    }
    return nullptr;
  }
  // Taken before the draw, so a slot being refilled still counts as held by its old quest; -1
  // marks an empty slot and matches no pool index.
  const std::array<int, 3> identities = {questA ? questA->index : -1, questB ? questB->index : -1,
                                         questC ? questC->index : -1};
  auto heldBy = [&identities](const QuestRef& quest, int skipSlot) {
    for (int s = 0; s < 3; ++s)
      if (s != skipSlot && identities[static_cast<size_t>(s)] == quest->index) return true;
    return false;
  };
  platform::Random& random = world().random();
  auto drawAmong = [&random](const std::vector<QuestRef>& from) {
    return from[static_cast<size_t>(random.Range(0, static_cast<int>(from.size())))];
  };

  // This draw is kept if it is free. With five quests and three held, each free one has 1/5 here
  // plus 3/5 * 1/2 from the second draw, so 1/2.
  QuestRef drawn = drawAmong(drawable);
  if (heldBy(drawn, -1)) {
    // Drawing again until a free quest comes up gives each free quest the same odds; one draw among the
    // free ones gives those odds too, and stops even when none is free.
    std::vector<QuestRef> free;
    for (const QuestRef& q : drawable)
      if (!heldBy(q, -1)) free.push_back(q);
    if (free.empty()) {
      if (!warnedShortPool_) {
        warnedShortPool_ = true;
        platform::Log::Warning("The quest pool has only " + std::to_string(drawable.size()) +
                               " quests that can be completed, too few to replace one with a quest not already "
                               "shown; quests may repeat.");
      }
      // Now the slot being refilled no longer counts: if the whole pool is the three quests held,
      // the claimed one is the only choice. With -1 no slot is skipped and the list stays empty.
      for (const QuestRef& q : drawable)
        if (!heldBy(q, refilling)) free.push_back(q);
    }
    // With no free quest at all the first draw stands, and two slots may then share a record.
    if (!free.empty()) drawn = drawAmong(free);
  }
  // The record may still carry counts from an earlier turn in a slot.
  drawn->progress = 0;
  drawn->isComplete = false;
  return drawn;
}

bool QuestManager::CanBeDrawn(const QuestRef& quest) const {
  return quest && quest->usable && (!canBeDrawn || canBeDrawn(*quest));
}

QuestRef QuestManager::GetQuestByIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= allQuests.size()) return nullptr;
  return allQuests[static_cast<size_t>(index)];
}

void QuestManager::InitQuests() {
  // Each draw must see the slots filled before it, or the three could match.
  questA = NewRandomQuest();
  questB = NewRandomQuest();
  questC = NewRandomQuest();
  QuestsCompleted = 0;
  SaveQuests();
}

void QuestManager::LoadQuests() {
  platform::PreferenceStore& store = world().prefs();
  std::array<bool, 3> redraw{};
  for (int which = 0; which < 3; ++which) {
    const SlotKeys& keys = kSlotKeys[static_cast<size_t>(which)];
    const int index = ReadPref(store, keys.index, 0);
    QuestRef quest = GetQuestByIndex(index);
    QuestRef& slot = *Slot(which);
    slot = nullptr;
    // Only lower slots are loaded yet, so the lowest one keeps a quest stored twice: from 4, 4, 7
    // slot 1 alone is redrawn.
    const bool taken = quest && ((which > 0 && quest == questA) || (which > 1 && quest == questB));
    if (quest && !taken && quest->usable && !CanBeDrawn(quest)) {
      // Its events come from a level kind this game does not have: it could never complete, and would
      // hold the slot for good.
      platform::Log::Info("Stored quest " + std::to_string(index) + " \"" + quest->title + "\" of slot " +
                          kSlotNames[which] + " cannot be completed in this game; a new quest is drawn for it.");
      redraw[static_cast<size_t>(which)] = true;
      continue;
    }
    if (!quest || taken || !quest->usable) {
      // The pool changed since the save (or the save was damaged): this slot starts a new quest.
      if (!allQuests.empty())
        platform::Log::Warning("Stored quest " + std::to_string(index) + " of slot " + kSlotNames[which] +
                               (taken    ? " is already in another slot"
                                : quest ? " is a faulty entry of the quest file"
                                         : " is not in the pool of " + std::to_string(allQuests.size()) + " quests") +
                               "; a new quest is drawn for it.");
      redraw[static_cast<size_t>(which)] = true;
      continue;
    }
    quest->progress = ReadPref(store, keys.progress, 0);
    quest->isComplete = false;  // derived again by the check below
    slot = quest;
  }
  // Drawn only once every kept slot is in place, so a new quest cannot match a slot loaded later.
  for (int which = 0; which < 3; ++which)
    if (redraw[static_cast<size_t>(which)]) *Slot(which) = NewRandomQuest(which);
  // Read before the check, which saves this count and would otherwise overwrite the stored one.
  QuestsCompleted = ReadPref(store, ppQuestsCompleted, 0);
  CheckQuests();
}

void QuestManager::SaveQuests() {
  platform::PreferenceStore& store = world().prefs();
  for (int which = 0; which < 3; ++which) {
    const SlotKeys& keys = kSlotKeys[static_cast<size_t>(which)];
    const QuestRef& quest = *Slot(which);
    // A slot left empty (no quest could be drawn, as with content that has none) keeps what is stored, so
    // such content never costs the player a quest.
    if (!quest) continue;
    WritePref(store, keys.index, quest->index);
    WritePref(store, keys.progress, quest->progress);
  }
  WritePref(store, ppQuestsCompleted, QuestsCompleted);
  // The panel is refreshed here, so methods that end in a save need not do it.
  if (QuestsPanel::Instance) QuestsPanel::Instance->UpdateQuests();
}

}  // namespace quizdown
