/*
 * Turns score changes into motion. A move takes its height from the score as it stands, so the
 * score has to change before MoveUp or MoveDown is called; size goes by steps added to a running
 * amount. Height, turn and size run as tweens, while the happy and angry effects are routines that
 * stop their particles after a wait. Subclasses supply the step height and the duration.
 */
#include "levels/rapidfire/rapid_fire_contestant.h"

#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_effect.h"
#include "platform/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"
#include "presentation/player_crown.h"
#include "state/sound_cues.h"

namespace quizdown {

void RapidFireContestant::ShowFlag(const std::string& flagSprite) {
  if (!flag) return;
  flag->material().texture = flagSprite;
  // No country yet: no blank card in the flag's place.
  flag->gameObject().SetActive(!flagSprite.empty());
}

void RapidFireContestant::ScoreRight() {
  ++levelScore;
  StartRoutine(_AnimateHappy());
  MoveUp();
  Grow(scaleIncreasePerCorrectAnswer);
}

void RapidFireContestant::Grow(float by) {
  // The amount changes at once and the tween catches up, so a second answer during the growth
  // still aims right: 1, then 1.3, then 1.6.
  currentScaleAmount += by;
  world().tweens().Scale(transform(), currentScaleAmount, scaleTweenDur);
}

platform::Routine RapidFireContestant::_AnimateHappy() {
  if (animator) animator->Play("Yes");
  if (psHappy) psHappy->Play();
  co_await platform::WaitForSeconds(happyDur);
  if (psHappy) psHappy->Stop();
}

platform::Routine RapidFireContestant::_AnimateAngry() {
  if (animator) animator->Play("No");
  if (psAngry) psAngry->Play();
  co_await platform::WaitForSeconds(angryDur);
  if (psAngry) psAngry->Stop();
}

void RapidFireContestant::MoveUp() {
  const float extra = world().random().Range(randMinY, randMaxY);
  // Worked out from the score and not from the present height, so the random extras do not pile
  // up. With a step of 5.4, score 3 rises to between 16.65 and 18.43, and a fall back to score 2
  // ends at exactly 10.8.
  Move(extra + static_cast<float>(levelScore) * moveUpAmount(), 360, platform::Ease::InOutSine);
}

void RapidFireContestant::MoveDown() {
  Move(static_cast<float>(levelScore) * moveUpAmount(), -360, platform::Ease::InOutSine);
}

void RapidFireContestant::Move(float height, float turnDegrees, platform::Ease ease) {
  platform::Tweens& tweens = world().tweens();
  const float duration = moveUpDur();
  // The turn's start value takes effect at once, whatever an earlier move left.
  transform().SetEulerAngles(platform::Vec3(0));
  tweens.Sequence()
      ->Append(tweens.MoveY(transform(), height, duration))
      ->Join(tweens.Rotate(transform(), platform::Vec3(0), {0, turnDegrees, 0}, duration)->SetEase(ease))
      ->SetEase(ease);
}

void RapidFireContestant::OnWinMatch() {
  if (nameAndFlag) nameAndFlag->SetLocalPosition({0, winNameRaise, 0});
  if (crown) crown->Appear();
  world().sound().Play(cue::kCrown);
}

void RapidFireContestant::OnLoseMatch() { Move(loseSinkHeight, loseTurnDegrees, platform::Ease::InSine); }

}  // namespace quizdown
