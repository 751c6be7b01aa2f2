/*
 * Each LateUpdate matches the backing's enabled state to whether the caption is visible with text;
 * a missing caption counts as hidden.
 */
#include "presentation/caption_backing.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quizdown {

void CaptionBacking::LateUpdate() {
  if (!backing) return;
  const bool shown = caption && caption->enabled() && caption->gameObject().activeInHierarchy() && !caption->text.empty();
  if (backing->enabled() != shown) backing->SetEnabled(shown);
}

}  // namespace quizdown
