#pragma once
#include <vector>

#include "content/content_error.h"
#include "progression/quest.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

struct QuestLoad {
  std::vector<QuestRef> quests;  // each index equal to its position
  ContentErrors errors;
};

inline constexpr const char* kQuestsFile = "quests/quests.json";
// Replacing a claimed quest needs one that is in none of the three slots.
inline constexpr size_t kMinimumQuests = 4;

// A faulty quest is left out and reported. The stored slots name quests by position, so the kept
// quests are numbered by their place in the pool whatever the file says (a mismatch is reported).
QuestLoad LoadQuests(const platform::ContentStore& content);

}  // namespace quizdown
