#pragma once
#include "platform/component.h"

namespace platform {

class GameObject;

// Fades and gates a whole part of the interface. Alpha multiplies down the hierarchy; interactable and
// blocksInput hold only where every group above agrees, so anything under a hidden group can neither be
// operated nor stop a press. A disabled group has no effect.
class VisibilityGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksInput = true;

  void Show() {
    alpha = 1;
    interactable = true;
    blocksInput = true;
  }
  void Hide() {
    alpha = 0;
    interactable = false;
    blocksInput = false;
  }

  // Over the object and its ancestors.
  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksInput(const GameObject& object);
};

}  // namespace platform
