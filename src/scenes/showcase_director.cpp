/*
 * Drives the showcase from the clock and two endless routines. Start takes the jumper's ground
 * height and then launches the routines, while Update derives the bar and the countdown from world
 * time alone, so neither keeps any state. Each reference is checked before use, so a scene may
 * leave some of them unset.
 */
#include "scenes/showcase_director.h"

#include <cmath>
#include <cstdio>

#include "platform/game_object.h"
#include "platform/object_pool.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace scenes {

void ShowcaseDirector::Start() {
  world().time().targetFrameRate = 60;
  if (platform::InputField* field = answerField.Get()) field->Select();
  // Read before the jump loop starts: every jump rises from and returns to this height, so the
  // landings cannot drift.
  if (platform::Animator* a = jumper.Get()) groundY_ = a->transform().position().y;
  StartRoutine(_JumpLoop());
  StartRoutine(_ThinkLoop());
}

void ShowcaseDirector::Update() {
  const float t = static_cast<float>(world().time().time);
  // The sine is mapped to 0..1 first, so the bar swings between 0.35 and 0.65 about every 10.5
  // seconds.
  if (platform::Image* fill = progressFill.Get()) fill->fillAmount = 0.35f + 0.3f * (0.5f + 0.5f * std::sin(t * 0.6f));
  // Stays above 0 and reaches at most 12, so the rounded-up digits run from 12 to 1 and never show
  // 0. At t = 12.5, `left` is 11.5 and the text reads 12.
  const float left = clockSeconds - std::fmod(t, clockSeconds);
  if (platform::Image* fill = clockFill.Get()) fill->fillAmount = left / clockSeconds;
  if (platform::Text* text = clockText.Get()) {
    char digits[8];
    std::snprintf(digits, sizeof(digits), "%d", static_cast<int>(std::ceil(left)));
    text->text = digits;
  }
}

platform::Routine ShowcaseDirector::_JumpLoop() {
  while (true) {
    if (platform::Animator* a = jumper.Get()) {
      a->Play("Jump");
      co_await platform::WaitForSeconds(takeOff);
      platform::Transform& body = a->transform();
      auto up = world().tweens().MoveY(body, groundY_ + jumpHeight, airTime * 0.5f);
      // Slowing on the way up and speeding up on the way down gives the arc of a thrown body.
      up->SetEase(platform::Ease::OutQuad);
      co_await platform::WaitForSeconds(airTime * 0.5f);
      world().tweens().MoveY(body, groundY_, airTime * 0.5f)->SetEase(platform::Ease::InQuad);
      co_await platform::WaitForSeconds(airTime * 0.5f);
      world().pool().Spawn("Ground Hit", body.position());
      a->Play("Idle");
    }
    // Waits the rest of the period, 2.2 - 0.65 - 0.7 = 0.85 seconds. It stands outside the check
    // so that the loop still yields when there is no jumper, instead of spinning forever.
    co_await platform::WaitForSeconds(jumpPeriod - takeOff - airTime);
  }
}

platform::Routine ShowcaseDirector::_ThinkLoop() {
  while (true) {
    if (platform::Animator* a = thinker.Get()) a->Play("Think");
    co_await platform::WaitForSeconds(thinkPeriod);
    // The reference is fetched again because the thinker may have gone during the wait.
    if (platform::Animator* a = thinker.Get()) a->Play("Yes");
    co_await platform::WaitForSeconds(thinkPeriod * 0.6f);
  }
}

}  // namespace scenes
