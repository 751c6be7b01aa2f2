/*
 * Polls the animator for the play trigger each frame, shows the card when it comes, and hides it
 * from a routine once showSeconds of real time have passed.
 */
#include "match/tutorial_overlay.h"

#include "platform/animation/animator.h"
#include "platform/ui/visibility_group.h"

namespace quizdown {

void TutorialOverlay::Start() {
  if (group) group->Hide();
}

void TutorialOverlay::Update() {
  if (!animator || !animator->ConsumeTrigger(playTrigger)) return;
  animator->Play(shownState);
  if (group) group->Show();
  // A second trigger while the card is up restarts the wait; otherwise the older routine would
  // hide the card early.
  StopAllRoutines();
  StartRoutine(_HideAfterShow());
}

platform::Routine TutorialOverlay::_HideAfterShow() {
  co_await platform::WaitForSecondsRealtime(showSeconds);
  if (group) group->Hide();
}

}  // namespace quizdown
