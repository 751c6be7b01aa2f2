#include "match/ai_manager.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/world.h"
#include "questions/answer_fold.h"
#include "state/dip.h"

namespace quizdown {

platform::Ref<AiManager> AiManager::Instance;

void AiManager::Awake() {
  if (Instance && Instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
}

void AiManager::Start() { usernamesThisRound.clear(); }

void AiManager::StartRound() {
  usernamesThisRound.clear();
  warnedExhausted_ = false;
}

std::string AiManager::GetRandomUsername() {
  if (allUsernames.empty()) {
    platform::Log::Warning("AiManager has no opponent names; opponents keep their object names.");
    return std::string();
  }
  // The player's own name, however it is written, is never an opponent's: the two would be told apart by
  // nothing on screen.
  const std::string player = FoldTypedAnswer(DIP::Player::playerName);
  auto used = [this, &player](const std::string& name) {
    return std::find(usernamesThisRound.begin(), usernamesThisRound.end(), name) != usernamesThisRound.end() ||
           (!player.empty() && FoldTypedAnswer(name) == player);
  };
  platform::Random& random = world().random();
  const int count = static_cast<int>(allUsernames.size());
  std::string name = allUsernames[static_cast<size_t>(random.Range(0, count))];

  if (used(name)) {
    // Drawing again until a free name comes up picks each free position with equal odds; drawing once
    // among the free positions gives the same odds and cannot loop.
    std::vector<size_t> free;
    for (size_t i = 0; i < allUsernames.size(); ++i)
      if (!used(allUsernames[i])) free.push_back(i);
    if (!free.empty()) {
      name = allUsernames[free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))]];
    } else {
      if (!warnedExhausted_) {
        warnedExhausted_ = true;
        platform::Log::Warning("All " + std::to_string(allUsernames.size()) +
                               " opponent names are taken this round; numbering repeats.");
      }
      // A finite list of taken names: some number up to its size + 2 is always free.
      const std::string base = name;
      for (size_t n = 2; used(name); ++n) name = base + std::to_string(n);
    }
  }
  usernamesThisRound.push_back(name);
  return name;
}

}  // namespace quizdown
