#pragma once
#include "platform/component.h"

namespace quizdown {

// Shows the player's name on the 3D text of its object, from the first frame: drawn over the scene and
// larger than the others, so the player finds its own name in any crowd at a glance.
class PlayerNameplate : public platform::Component {
 public:
  float sizeFactor = 1.25f;  // of the size the scene gave the label

  void Start() override;
};

}  // namespace quizdown
