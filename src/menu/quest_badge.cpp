/*
 * Polls the animator's flag each frame and starts tweens only when it differs from showing_, the
 * state last acted on. Showing pops the badge in and then chains an endless beat; hiding shrinks
 * it to nothing.
 */
#include "menu/quest_badge.h"

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"

namespace quizdown {

void QuestBadge::Start() {
  if (!animator) animator = gameObject().GetComponent<platform::Animator>();
  // Zero scale matches the initial showing_ of false, so nothing flashes before the first change.
  transform().SetLocalScale(platform::Vec3(0));
}

void QuestBadge::LateUpdate() {
  const bool show = animator && animator->GetBool("show");
  if (show == showing_) return;
  showing_ = show;
  auto& tweens = world().tweens();
  // The beat never ends by itself, and a leftover tween would fight the new one over the scale.
  tweens.KillAll(transform());
  if (show) {
    platform::Ref<QuestBadge> self(this);
    tweens.Scale(transform(), 1.0f, popInDur)->SetEase(platform::Ease::OutBack)->OnComplete([self] {
      // The badge may be gone or hidden again by the time the pop completes.
      if (!self || !self->showing_) return;
      self->world().tweens().Scale(self->transform(), beatScale, beatDur)
          ->SetEase(platform::Ease::InOutSine)
          ->SetLoops(-1, platform::LoopType::Yoyo);
    });
  } else {
    tweens.Scale(transform(), 0.0f, popOutDur)->SetEase(platform::Ease::InSine);
  }
}

}  // namespace quizdown
