#include "levels/dash/door_swing.h"

#include <algorithm>

#include "levels/dash/door_object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace quizdown {

void DoorSwing::LateUpdate() {
  if (!door) return;
  const float target = door->isOpened ? openAngle : 0.0f;
  if (angle_ == target) return;
  const float step = swingSpeed * world().time().deltaTime;
  angle_ = angle_ < target ? std::min(target, angle_ + step) : std::max(target, angle_ - step);
  // Both leaves swing away from the runner, forward along the course.
  if (leftHinge) leftHinge->SetLocalEulerAngles({0, -angle_, 0});
  if (rightHinge) rightHinge->SetLocalEulerAngles({0, angle_, 0});
}

}  // namespace quizdown
