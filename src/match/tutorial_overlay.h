#pragma once
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// The tutorial card of a level scene: hidden until its animator gets the "play" trigger, then shown for
// as long as the director keeps the game frozen (real time, since game time stands still meanwhile).
class TutorialOverlay : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;     // the director's animTutorial
  platform::Ref<platform::VisibilityGroup> group;  // the card
  float showSeconds = 4.0f;

  static constexpr const char* playTrigger = "play";
  static constexpr const char* shownState = "Tutorial";

  void Start() override;
  void Update() override;

 private:
  platform::Routine _HideAfterShow();
};

}  // namespace quizdown
