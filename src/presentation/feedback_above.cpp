/*
 * Places a caption over its runner each frame until its time is up.
 */
#include "presentation/feedback_above.h"

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace quizdown {

void FeedbackAbove::LateUpdate() {
  const double now = world().time().time;
  // Negative means not yet timed, so the count starts at the first LateUpdate.
  if (shownAt_ < 0) shownAt_ = now;
  if (now - shownAt_ >= showSeconds) {
    gameObject().SetActive(false);
    return;
  }
  if (!runner) return;
  platform::Vec3 at = runner->position() + offset;
  at.x = middleX + (at.x - middleX) * sideShare;
  transform().SetPosition(at);
}

}  // namespace quizdown
