/*
 * Looks up the text on its own object once at start and writes the application version there;
 * without a text it logs a warning and stops.
 */
#include "menu/build_version_text.h"

#include "platform/game_object.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"
#include "platform/ui/text.h"

namespace quizdown {

void BuildVersionText::Start() {
  tmp = gameObject().GetComponent<platform::Text>();
  if (!tmp) {
    platform::Log::Warning("BuildVersionText on '" + gameObject().name() + "' has no text to write to.");
    return;
  }
  tmp->SetPlainText("v" + platform::ApplicationVersion());
}

}  // namespace quizdown
