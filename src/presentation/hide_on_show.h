#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class GameObject;
}

namespace quizdown {

// Puts the listed objects away whenever its own object is shown: a panel over the round display hides
// the display instead of letting it show through.
class HideOnShow : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> hides;  // scene data

  void OnEnable() override;
};

}  // namespace quizdown
