#pragma once
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "state/dip.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "progression/quest.h"
#include "progression/toast.h"

namespace quizdown {

// Keeps the three quest slots, counts game events into them, and stores them across restarts.
// Lives for the whole process.
class QuestManager : public platform::Component {
 public:
  static platform::Ref<QuestManager> Instance;

  std::vector<QuestRef> allQuests;  // scene data: the pool, each index equal to its position
  // Scene data: whether the game as built can complete a quest (some level scene produces its unit).
  // Unset, every usable quest can be drawn. A stored slot holding one that cannot is given a new quest.
  std::function<bool(const Quest&)> canBeDrawn;
  QuestRef questA;
  QuestRef questB;
  QuestRef questC;
  int QuestsCompleted = 0;
  bool isFirstCheck = true;

  static constexpr IntPrefKey ppQuestAIndex = PrefKeys::ppQuestAIndex;
  static constexpr IntPrefKey ppQuestBIndex = PrefKeys::ppQuestBIndex;
  static constexpr IntPrefKey ppQuestCIndex = PrefKeys::ppQuestCIndex;
  static constexpr IntPrefKey ppQuestAProgress = PrefKeys::ppQuestAProgress;
  static constexpr IntPrefKey ppQuestBProgress = PrefKeys::ppQuestBProgress;
  static constexpr IntPrefKey ppQuestCProgress = PrefKeys::ppQuestCProgress;
  static constexpr IntPrefKey ppQuestsCompleted = PrefKeys::ppQuestsCompleted;

  void Awake() override;
  void Start() override;
  // Shows the completions held back by a scene change, once the next scene is up.
  void Update() override;

  void IncrementQuestProgress(int amount, Quest::Unit unit);
  void ResetSingleGameQuests();
  void ClaimObjectiveRewards(int which);
  bool RewardsAvailable() const;

  void InitQuests();
  void LoadQuests();
  void SaveQuests();
  void CheckQuests();
  void CompleteQuest(int which);
  // A quest that is in none of the three slots. When the pool has no such quest, one that is in no
  // other slot than `refilling` (a claimed quest may then come straight back), and failing that any
  // quest; null only for an empty pool. A warning is logged the first time the pool falls short.
  QuestRef NewRandomQuest() { return NewRandomQuest(-1); }
  QuestRef NewRandomQuest(int refilling);
  // Null for an index outside the pool.
  QuestRef GetQuestByIndex(int index) const;
  // A usable quest the game can complete.
  bool CanBeDrawn(const QuestRef& quest) const;

  // Slot 0, 1, 2 as a reference to the slot's field; null for another number.
  QuestRef* Slot(int which);

 private:
  // Up to three (slot, quest) pairs, held in place: asked on every answer.
  struct SlotList {
    std::array<std::pair<int, Quest*>, 3> slots{};
    size_t count = 0;
    const std::pair<int, Quest*>* begin() const { return slots.data(); }
    const std::pair<int, Quest*>* end() const { return slots.data() + count; }
  };
  SlotList DistinctSlots();
  bool warnedShortPool_ = false;
  // Completion toasts raised while the scene was about to be replaced (the match won in the final's last
  // frame): a card put up then would go with the scene, so they wait for the next one.
  std::vector<Toast> heldToasts_;
};

}  // namespace quizdown
