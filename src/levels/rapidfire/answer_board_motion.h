#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Animator;
class UiRect;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// Plays a board's "show" flag: the board slides up and fades in while it is set, and down and out when
// cleared. It can be pressed exactly while the flag is set, from the frame that sets it (so late in the
// frame, after routines and delayed calls). Real time, so it moves during a frozen tutorial too.
class AnswerBoardMotion : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::VisibilityGroup> group;
  platform::Ref<platform::UiRect> rect;
  float shownY = 0;     // the rect's anchored y when shown
  float hiddenDrop = 160;  // canvas units lower when hidden
  float showSeconds = 0.18f;

  void Start() override;
  void LateUpdate() override;

 private:
  float shown_ = 0;  // 0 hidden .. 1 shown
  void Apply();
};

}  // namespace quizdown
