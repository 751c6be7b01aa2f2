/*
 * Turns the quest file into a list of quests plus the errors met on the way. Each array entry is
 * read in two stages, field types first and then value ranges, and a failure at either stage puts
 * the quest into the list as unusable. Errors from the file, the array and the entries all collect
 * in the one result that is returned.
 */
#include "content/quest_loader.h"

#include "content/json_fields.h"
#include "platform/services/content_store.h"

namespace quizdown {

QuestLoad LoadQuests(const platform::ContentStore& content) {
  QuestLoad load;
  const std::string path = kQuestsFile;
  // Both early returns skip the pool-size check at the end, so a file that can't be read isn't
  // also reported as having too few quests.
  const std::optional<nlohmann::json> root = ReadJsonFile(content, path, load.errors);
  if (!root) return load;
  const nlohmann::json* quests = TopLevelArray(*root, "quests", path, load.errors);
  if (!quests) return load;

  for (size_t i = 0; i < quests->size(); ++i) {
    const nlohmann::json& value = (*quests)[i];
    std::string name = "quests[" + std::to_string(i) + "]";
    if (value.is_object())
      if (const auto title = value.find("title"); title != value.end() && title->is_string())
        name += " \"" + title->get_ref<const std::string&>() + "\"";
    JsonEntry entry(value, path, name, load.errors);
    auto quest = std::make_shared<Quest>();
    // Set before any check, so an unusable quest also carries its position.
    quest->index = static_cast<int>(i);
    // A faulty entry stays in its place, unusable, so the later quests keep their positions.
    auto keepUnusable = [&load, &quest] {
      quest->usable = false;
      load.quests.push_back(quest);
    };
    if (!entry.isObject()) {
      keepUnusable();
      continue;
    }

    int unit = -1;
    int declaredIndex = -1;
    entry.Int("index", declaredIndex);
    entry.String("title", quest->title);
    entry.Int("unit", unit);
    entry.Int("quota", quest->quota);
    entry.Int("rewardCoins", quest->rewardCoins);
    entry.Bool("isSingleGame", quest->isSingleGame, false);
    if (!entry.ok()) {
      keepUnusable();
      continue;
    }

    // This check has to stay ahead of the cast to Quest::Unit below, which accepts any number.
    if (unit < 0 || unit >= Quest::unitCount)
      entry.Fail("\"unit\" must be 0 to " + std::to_string(Quest::unitCount - 1) + ", not " + std::to_string(unit));
    if (quest->quota < 1) entry.Fail("\"quota\" must be at least 1, not " + std::to_string(quest->quota));
    if (quest->rewardCoins < 0) entry.Fail("\"rewardCoins\" must not be negative");
    if (!entry.ok()) {
      keepUnusable();
      continue;
    }
    // Comes after the last ok() test on purpose: the mismatch is reported but the quest stays in
    // use. An entry at position 2 that declares 5 is kept with index 2.
    if (declaredIndex != static_cast<int>(i))
      entry.Fail("\"index\" is " + std::to_string(declaredIndex) + " but the quest is at position " +
                 std::to_string(i) + "; it is numbered by its position");

    quest->unit = static_cast<Quest::Unit>(unit);
    load.quests.push_back(std::move(quest));
  }
  // Counts usable quests, not entries: five entries with two faulty ones give 3, below the minimum
  // of 4. The quests are still returned along with the error.
  if (load.usableCount() < kMinimumQuests)
    load.errors.push_back({path, "",
                           "the pool needs at least " + std::to_string(kMinimumQuests) + " quests, it has " +
                               std::to_string(load.usableCount())});
  return load;
}

size_t QuestLoad::usableCount() const {
  size_t n = 0;
  for (const QuestRef& q : quests)
    if (q && q->usable) ++n;
  return n;
}

}  // namespace quizdown
