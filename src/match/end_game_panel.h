#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Transform;
}

namespace quizdown {

// The end panel of a round: its next button pops in a while after the panel shows.
class EndGamePanel : public platform::Component {
 public:
  platform::Ref<platform::Transform> bNext;  // scene data: the next button

  static constexpr float showNextButtonDelay = 3.21f;  // real seconds at a steady time scale
  static constexpr float animDur = 0.48f;              // real seconds

  void ShowWinPanel();
  void ShowNextButton();
};

}  // namespace quizdown
