/*
 * Works out the combined effect of the groups on an object and its ancestors, by climbing the
 * parents on each call and storing nothing.
 */
#include "platform/ui/visibility_group.h"

#include "platform/game_object.h"

namespace platform {

namespace {

// Visits enabled groups from the object itself up to the root, several on one object included. It
// neither stops at a canvas nor checks whether objects are active.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  // Asked for every selectable on every input pass: the remembered lookup skips objects without a group.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!go.GetComponent<VisibilityGroup>()) continue;
    go.ForEachComponent<VisibilityGroup>([&visit](VisibilityGroup& group) {
      if (group.enabled()) visit(group);
    });
  }
}

}  // namespace

float VisibilityGroup::EffectiveAlpha(const GameObject& object) {
  // Stays 1 when no group applies.
  float alpha = 1;
  ForEachGroup(object, [&alpha](const VisibilityGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool VisibilityGroup::EffectiveInteractable(const GameObject& object) {
  bool all = true;
  ForEachGroup(object, [&all](const VisibilityGroup& g) { all = all && g.interactable; });
  return all;
}

bool VisibilityGroup::EffectiveBlocksInput(const GameObject& object) {
  bool all = true;
  ForEachGroup(object, [&all](const VisibilityGroup& g) { all = all && g.blocksInput; });
  return all;
}

}  // namespace platform
