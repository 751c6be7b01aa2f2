#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Transform;
}

namespace quizdown {

// The end panel of a round: its buttons pop in together a while after the panel shows, so the way on is
// never missing while the way out is offered.
class EndGamePanel : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Transform> bNext;  // the next button
  platform::Ref<platform::Transform> bMenu;  // the menu button

  static constexpr float showNextButtonDelay = 3.21f;  // real seconds at a steady time scale
  static constexpr float animDur = 0.48f;              // real seconds

  void ShowWinPanel();
  void ShowButtons();
};

}  // namespace quizdown
