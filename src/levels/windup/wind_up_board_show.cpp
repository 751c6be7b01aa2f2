/*
 * Pops a board's parts in and out by scaling them together, following the animator's show flag.
 */
#include "levels/windup/wind_up_board_show.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/transform.h"
#include "platform/tween/ease.h"
#include "platform/world.h"

namespace quizdown {

void WindUpBoardShow::Start() {
  for (auto& part : parts)
    if (part) part->SetLocalScale(platform::Vec3(0));
}

void WindUpBoardShow::Update() {
  const bool show = animator && animator->GetBool("show");
  const float step = world().time().deltaTime / popSeconds;
  const float before = shown_;
  // Progress runs from 0 to 1, so a flag flipped midway turns it back from where it stands. With
  // popSeconds at 0.5, a frame of 0.1 s moves it by 0.2.
  shown_ = std::clamp(shown_ + (show ? step : -step), 0.0f, 1.0f);
  if (shown_ == before) return;
  const float scale = platform::Eased(show ? platform::Ease::OutBack : platform::Ease::InSine, shown_);
  for (auto& part : parts)
    if (part) part->SetLocalScale(platform::Vec3(scale));
}

}  // namespace quizdown
