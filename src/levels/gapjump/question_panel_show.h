#pragma once
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class Animator;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// The gap question panel's animation: follows the flag "show" of its animation controller, popping the
// panel in and fading it out. Hidden, the panel is see-through and lets presses pass, but its field can
// still be chosen by code in the frame the panel is asked to show.
class QuestionPanelShow : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;  // the one on this object when empty
  platform::Ref<platform::VisibilityGroup> group;  // the one on this object when empty

  static constexpr float popInDur = 0.3f;   // real seconds
  static constexpr float fadeOutDur = 0.2f;
  static constexpr float popFromScale = 0.85f;

  void Start() override;
  void LateUpdate() override;
  bool isShowing() const { return showing_; }

 private:
  void SetAlpha(float alpha);

  bool showing_ = false;
  platform::TweenPtr tween_;
};

}  // namespace quizdown
