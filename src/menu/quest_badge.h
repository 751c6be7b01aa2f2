#pragma once
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class Animator;
}

namespace quizdown {

// The quest badge's animation: follows the flag "show" of its animation controller, popping in while a
// quest reward waits (and beating gently), shrinking away when there is none.
class QuestBadge : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;  // scene data; the one on this object when empty

  static constexpr float popInDur = 0.35f;
  static constexpr float popOutDur = 0.2f;
  static constexpr float beatScale = 1.15f;
  static constexpr float beatDur = 0.5f;

  void Start() override;
  void LateUpdate() override;
  bool isShowing() const { return showing_; }

 private:
  bool showing_ = false;
  platform::TweenPtr tween_;
};

}  // namespace quizdown
