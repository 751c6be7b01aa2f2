/*
 * Fills a row from the AI it is given or else from the player's stored name and country, then
 * marks it for the scoreboard, which checks isPosted to learn when the round is complete.
 */
#include "levels/windup/wind_up_scoreboard_slot.h"

#include "levels/windup/wind_up_ai_controller.h"
#include "menu/country_manager.h"
#include "platform/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/dip.h"

namespace quizdown {

void WindUpScoreboardSlot::Start() {
  // An empty row shows no flag.
  if (iFlag) iFlag->color = platform::Color{1, 1, 1, 0};
}

void WindUpScoreboardSlot::PostDistance(float distance, const WindUpAiController* ai) {
  std::string flagSprite;
  if (ai) {
    if (tPlayerName) tPlayerName->SetPlainText(ai->playerName);
    flagSprite = ai->country.flagSprite;
  } else {
    if (tPlayerName) tPlayerName->SetPlainText(DIP::Player::playerName);
    if (CountryManager::myCountry) flagSprite = CountryManager::myCountry->flagSprite;
  }
  if (iFlag) {
    iFlag->sprite = flagSprite;
    // Undoes the transparency set in Start.
    iFlag->color = platform::Color{1, 1, 1, 1};
  }
  if (tDistance) tDistance->SetRichText(platform::FormatF2(distance) + "<size=24>m</size>");
  // Set even if a text or image is unassigned, so the round can still end.
  isPosted = true;
}

}  // namespace quizdown
