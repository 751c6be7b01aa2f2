#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene_registry.h"
#include "progression/quest.h"

namespace scenes {

// The sequencer's scene lists, read off the registered level scenes so that a level kind fills them by
// registering its scenes: nothing here names a scene.
struct LevelPools {
  std::vector<std::string> nonFinal;      // every level scene but the finals
  std::vector<std::string> final;         // the rapid-fire scenes
  std::vector<std::string> firstSession;  // one round of each kind, in the order a new player meets them
};

// A kind with no scene yet gives its place to a dash scene (in turn), and the final pool falls back to the
// dash scenes, so a match can always be played; the sequencer warns about pools that are too small.
LevelPools LevelPoolsOf(const platform::SceneRegistry& registry);

// The quest tracker's rule for what it may draw: a quest whose unit a registered level scene raises, so a
// quest of a kind not yet built is held back and comes back with the kind's first registered scene.
std::function<bool(const quizdown::Quest&)> QuestDrawRuleOf(const platform::SceneRegistry& registry);

}  // namespace scenes
