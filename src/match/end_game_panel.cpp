/*
 * Shrinks the end panel's buttons to nothing, then pops them in together after a delay.
 */
#include "match/end_game_panel.h"

#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"

namespace quizdown {

void EndGamePanel::ShowWinPanel() {
  for (const auto& button : {bNext, bMenu})
    if (button) {
      world().tweens().KillAll(*button);  // a panel shown again starts its buttons over
      button->SetLocalScale({0, 0, 1});
    }
  // Scaling the delay keeps it in real time: at time scale 0.5 it is 1.605 game seconds, which
  // last 3.21 real ones.
  Invoke("ShowButtons", showNextButtonDelay * world().time().timeScale, [this] { ShowButtons(); });
}

void EndGamePanel::ShowButtons() {
  for (const auto& button : {bNext, bMenu})
    if (button)
      world().tweens().Scale(*button, platform::Vec3(1), animDur)->SetEase(platform::Ease::OutBack)->SetUpdateRealtime();
}

}  // namespace quizdown
