#include "match/finish_camera.h"

#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"

namespace quizdown {

void FinishCamera::Start() {
  // The final's contestants do not grow.
  if (levelType == LevelType::RAPIDFIRE) return;
  auto* vcam = gameObject().GetComponent<platform::VirtualCamera>();
  if (!vcam || !vcam->follow) return;
  vcam->followOffset *= vcam->follow->localScale().x;
}

}  // namespace quizdown
