/*
 * Polls the animator's "show" flag late in the frame and, when it changes, starts a pop-in or a
 * fade-out in real time. The flag last acted on is kept in showing_, so one change starts one
 * animation. Start takes over the initial state without animating.
 */
#include "levels/gapjump/question_panel_show.h"

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

void QuestionPanelShow::Start() {
  if (!animator) animator = gameObject().GetComponent<platform::Animator>();
  if (!group) group = gameObject().GetComponent<platform::VisibilityGroup>();
  showing_ = animator && animator->GetBool("show");
  SetAlpha(showing_ ? 1.0f : 0.0f);
}

void QuestionPanelShow::SetAlpha(float alpha) {
  if (!group) return;
  group->alpha = alpha;
  group->interactable = true;  // its field stays selectable by code
  // Presses are held for the panel only above half alpha, so they already pass through during the
  // later part of a fade-out.
  group->blocksInput = alpha > 0.5f;
}

void QuestionPanelShow::LateUpdate() {
  const bool show = animator && animator->GetBool("show");
  if (show == showing_) return;
  showing_ = show;
  auto& tweens = world().tweens();
  // Two alpha tweens running together would overwrite each other's value. The new one starts from
  // the current alpha: a fade-out cut off at 0.4 rises again from 0.4.
  if (tween_) tween_->Kill();
  platform::Ref<QuestionPanelShow> self(this);
  if (show) {
    transform().SetLocalScale(platform::Vec3(popFromScale));
    tweens.Scale(transform(), 1.0f, popInDur)->SetEase(platform::Ease::OutBack)->SetUpdateRealtime();
    const float from = group ? group->alpha : 0.0f;
    tween_ = tweens.Float(*this, from, 1.0f, popInDur, [self](float a) {
      if (self) self->SetAlpha(a);
    });
  } else {
    const float from = group ? group->alpha : 1.0f;
    tween_ = tweens.Float(*this, from, 0.0f, fadeOutDur, [self](float a) {
      if (self) self->SetAlpha(a);
    });
  }
  tween_->SetUpdateRealtime();
}

}  // namespace quizdown
