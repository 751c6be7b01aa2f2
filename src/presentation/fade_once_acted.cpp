/*
 * Latches the first input made while the hint shows in running game time, then lowers the group's
 * alpha each frame until it hides.
 */
#include "presentation/fade_once_acted.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

void FadeOnceActed::Update() {
  auto* group = gameObject().GetComponent<platform::VisibilityGroup>();
  if (!group) return;
  const platform::Input& input = world().input();
  if (!acted_ && world().time().timeScale > 0 && group->alpha > 0)
    acted_ = input.GetPointerDown() || !input.textThisFrame().empty() || !input.keysThisFrame().empty();
  if (!acted_ || group->alpha <= 0) return;
  // Unscaled time fades it even during a pause: at 0.35 s, a 0.07 s frame takes off 0.2.
  const float step = fadeSeconds > 0 ? world().time().unscaledDeltaTime / fadeSeconds : 1.0f;
  group->alpha = std::max(0.0f, group->alpha - step);
  if (group->alpha <= 0) group->Hide();
}

}  // namespace quizdown
