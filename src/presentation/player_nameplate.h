#pragma once
#include "platform/component.h"

namespace quizdown {

// Shows the player's name on the 3D text of its object, from the first frame.
class PlayerNameplate : public platform::Component {
 public:
  void Start() override;
};

}  // namespace quizdown
