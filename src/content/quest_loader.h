#pragma once
#include <vector>

#include "content/content_error.h"
#include "progression/quest.h"

namespace platform {
class ContentStore;
}

namespace quizdown {

struct QuestLoad {
  std::vector<QuestRef> quests;  // one per entry of the file, each index equal to its position
  ContentErrors errors;
  size_t usableCount() const;
};

inline constexpr const char* kQuestsFile = "quests/quests.json";
// Replacing a claimed quest needs one that is in none of the three slots.
inline constexpr size_t kMinimumQuests = 4;

// The stored slots name quests by position, so every entry keeps its place: a faulty one is reported and
// kept as unusable (never drawn), and the quests are numbered by their place whatever the file says (a
// mismatch is reported).
QuestLoad LoadQuests(const platform::ContentStore& content);

}  // namespace quizdown
