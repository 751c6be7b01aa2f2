/*
 * Groups the registered scenes by level kind to fill the match pools, and builds the quest filter
 * from the same registry. Both results are snapshots: a scene registered afterwards counts only
 * once these functions are called again.
 */
#include "scenes/level_pools.h"

#include <array>
#include <map>
#include <set>

#include "match/level_type.h"
#include "match/quest_units.h"

namespace scenes {

using quizdown::LevelType;
using quizdown::LevelTypeName;

namespace {

constexpr std::array kFirstSessionKinds = {LevelType::DASH, LevelType::GAPJUMP, LevelType::TRAPDOOR,
                                           LevelType::WINDUP, LevelType::RAPIDFIRE};

}  // namespace

LevelPools LevelPoolsOf(const platform::SceneRegistry& registry) {
  std::map<std::string, std::vector<std::string>> byKind;  // scene names in name order, by kind
  for (const auto& [name, kind] : registry.Scenes()) byKind[kind].push_back(name);
  // Looking up a kind without scenes inserts an empty list; std::map keeps these references valid
  // through later insertions.
  const auto& dash = byKind[LevelTypeName(LevelType::DASH)];
  const auto& finals = byKind[LevelTypeName(LevelType::RAPIDFIRE)];

  LevelPools pools;
  for (int type = 0; type < quizdown::levelTypeCount; ++type) {
    if (static_cast<LevelType>(type) == LevelType::RAPIDFIRE) continue;
    const auto& scenes = byKind[LevelTypeName(static_cast<LevelType>(type))];
    pools.nonFinal.insert(pools.nonFinal.end(), scenes.begin(), scenes.end());
  }
  pools.final = finals.empty() ? dash : finals;

  for (LevelType type : kFirstSessionKinds) {
    const auto& scenes = byKind[LevelTypeName(type)];
    if (!scenes.empty()) {
      pools.firstSession.push_back(scenes.front());
    } else if (!dash.empty()) {
      // The index counts every pick so far: with two dash scenes and no other kinds, the picks run
      // 0, 1, 0, 1, 0.
      pools.firstSession.push_back(dash[pools.firstSession.size() % dash.size()]);  // varied
    }
  }
  return pools;
}

std::function<bool(const quizdown::Quest&)> QuestDrawRuleOf(const platform::SceneRegistry& registry) {
  std::set<LevelType> kinds;
  for (const auto& [name, kind] : registry.Scenes())
    if (const std::optional<LevelType> type = quizdown::LevelTypeNamed(kind)) kinds.insert(*type);
  return [kinds](const quizdown::Quest& quest) {
    const std::optional<LevelType> raisedBy = quizdown::LevelTypeRaising(quest.unit);
    // A unit tied to no level kind needs just one registered scene of a recognised kind.
    return raisedBy ? kinds.count(*raisedBy) > 0 : !kinds.empty();
  };
}

}  // namespace scenes
