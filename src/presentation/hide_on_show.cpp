/*
 * Switches the listed objects off on enable, skipping empty references; disabling leaves them off.
 */
#include "presentation/hide_on_show.h"

#include "platform/game_object.h"

namespace quizdown {

void HideOnShow::OnEnable() {
  for (auto& object : hides)
    if (object) object->SetActive(false);
}

}  // namespace quizdown
