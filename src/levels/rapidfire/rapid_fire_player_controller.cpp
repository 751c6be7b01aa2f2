#include "levels/rapidfire/rapid_fire_player_controller.h"

#include <string>

#include "menu/country_manager.h"
#include "platform/camera/virtual_camera.h"
#include "platform/transform.h"
#include "state/sound_cues.h"
#include "platform/world.h"

namespace quizdown {

void RapidFirePlayerController::Start() {
  ShowFlag(CountryManager::myCountry ? CountryManager::myCountry->flagSprite : std::string());
  currentScaleAmount = 1;
}

void RapidFirePlayerController::OnCorrectAnswer() {
  world().sound().Play(cue::kRise);
  ScoreRight();
}

void RapidFirePlayerController::OnWrongAnswer() {
  ScoreWrong([] {});
}

void RapidFirePlayerController::OnLoseMatch() {
  if (vcam) {
    // Without a follow target the camera stands at its own object: put that where it is seen from now,
    // aimed as it is, so letting go does not jump.
    vcam->transform().SetPosition(vcam->position());
    vcam->transform().SetRotation(vcam->rotation());
    vcam->follow.Reset();
    vcam->lookAt.Reset();
  }
  RapidFireContestant::OnLoseMatch();
}

}  // namespace quizdown
