#include "presentation/player_nameplate.h"

#include "state/dip.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/world_text.h"

namespace quizdown {

void PlayerNameplate::Start() {
  platform::WorldText* text = gameObject().GetComponent<platform::WorldText>();
  if (!text) {
    platform::Log::Warning("PlayerNameplate on '" + gameObject().name() + "' has no 3D text to show the name on.");
    return;
  }
  // A name is what the player typed: shown as typed, never as markup.
  text->SetPlainText(DIP::Player::playerName);
  text->overScene = true;
  text->fontSize *= sizeFactor;
}

}  // namespace quizdown
