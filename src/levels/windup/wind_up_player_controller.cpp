/*
 * Ties the player's flyer to the rest of the game: the chosen country's flag at start, a haptic on
 * touch-down, confetti on request and quest metres once the distance is posted.
 */
#include "levels/windup/wind_up_player_controller.h"

#include <cmath>

#include "menu/country_manager.h"
#include "platform/graphics/character_visual.h"
#include "platform/particles/particle_effect.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "state/dip.h"

namespace quizdown {

void WindUpPlayerController::Start() {
  WindUpFlyer::Start();
  if (flag && CountryManager::myCountry) flag->flagSprite = CountryManager::myCountry->flagSprite;
}

void WindUpPlayerController::PlayConfetti() {
  for (auto& cannon : confettiCannons)
    if (cannon) cannon->Play();
}

void WindUpPlayerController::OnTouchDown() { world().haptics().Play(platform::HapticKind::MediumImpact); }

void WindUpPlayerController::OnDistancePosted() {
  // lround goes to the nearest whole metre, so 12.4 counts as 12 and 12.6 as 13.
  if (QuestManager::Instance)
    QuestManager::Instance->IncrementQuestProgress(static_cast<int>(std::lround(GetDistance())), Quest::Unit::METERS_WINDUP);
}

}  // namespace quizdown
