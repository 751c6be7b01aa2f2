/*
 * Hides the next button by scaling it to nothing, then pops it in after a delay.
 */
#include "match/end_game_panel.h"

#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"

namespace quizdown {

void EndGamePanel::ShowWinPanel() {
  if (bNext) {
    world().tweens().KillAll(*bNext);  // a panel shown again starts its button over
    bNext->SetLocalScale({0, 0, 1});
  }
  // The product cancels the time scale: at 0.5 it is 1.605 game seconds, still 3.21 real ones.
  Invoke("ShowNextButton", showNextButtonDelay * world().time().timeScale, [this] { ShowNextButton(); });
}

void EndGamePanel::ShowNextButton() {
  if (!bNext) return;
  world().tweens().Scale(*bNext, platform::Vec3(1), animDur)->SetEase(platform::Ease::OutBack)->SetUpdateRealtime();
}

}  // namespace quizdown
