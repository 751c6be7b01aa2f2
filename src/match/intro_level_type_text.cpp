/*
 * Fills the intro caption once, from the level type of the current GameManager, and shows the
 * final-round badge for the rapid-fire kind alone.
 */
#include "match/intro_level_type_text.h"

#include "match/game_manager.h"
#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/text.h"

namespace quizdown {

const char* IntroLevelTypeText::CaptionFor(LevelType type) {
  switch (type) {
    case LevelType::DASH: return "<slide>DASH</slide>";
    case LevelType::TRAPDOOR: return "<pend>TRAP DOOR</pend>";
    case LevelType::GAPJUMP: return "<bounce>GAP JUMP</bounce>";
    case LevelType::WINDUP: return "<swing>WIND-UP</swing>";
    case LevelType::RAPIDFIRE: return "<wave>RAPID FIRE</wave>";
  }
  // Reached only by a value outside the listed kinds, which leaves the caption blank.
  return "";
}

void IntroLevelTypeText::Start() {
  // Hidden before the early return, so the badge stays off when there is no director.
  if (finalRound) finalRound->SetActive(false);
  if (!GameManager::Instance) {
    platform::Log::Warning("The intro caption has no GameManager to name the level kind.");
    return;
  }
  const LevelType type = GameManager::Instance->levelType;
  if (text) text->SetRichText(CaptionFor(type));
  if (type == LevelType::RAPIDFIRE && finalRound) finalRound->SetActive(true);
}

}  // namespace quizdown
