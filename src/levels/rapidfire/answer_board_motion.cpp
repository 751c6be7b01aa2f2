/*
 * One progress value runs between 0 and 1 towards the animator's flag, and Apply derives both
 * alpha and height from it, so a flag flipped halfway turns the board round from where it stands.
 */
#include "levels/rapidfire/answer_board_motion.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/tween/ease.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

void AnswerBoardMotion::Start() {
  shown_ = animator && animator->GetBool("show") ? 1.0f : 0.0f;
  Apply();
}

void AnswerBoardMotion::LateUpdate() {
  const bool show = animator && animator->GetBool("show");
  // At 0.18 seconds, a frame of 0.018 moves a tenth of the way; a duration of 0 arrives in one
  // frame instead of dividing by it.
  const float step = showSeconds > 0 ? world().time().unscaledDeltaTime / showSeconds : 1.0f;
  shown_ = std::clamp(shown_ + (show ? step : -step), 0.0f, 1.0f);
  Apply();
  // Presses reach the buttons exactly while the flag is set, whatever the fade shows.
  if (group) {
    group->interactable = show;
    group->blocksInput = show;
  }
}

void AnswerBoardMotion::Apply() {
  const float eased = platform::Eased(platform::Ease::OutQuad, shown_);
  if (group) group->alpha = eased;
  if (rect) rect->anchoredPosition.y = shownY - hiddenDrop * (1 - eased);
  if (rect && rect->landscape) rect->landscape->anchoredPosition.y = rect->anchoredPosition.y;
}

}  // namespace quizdown
