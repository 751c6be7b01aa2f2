#pragma once
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "progression/shop_panel.h"
#include "state/dip.h"

namespace testing_support {

// Values a process keeps across worlds, set back to those of a fresh start: between tests, and where a
// test restarts the game.
inline void ResetProcess() {
  quizdown::CountryManager::myCountry.reset();
  quizdown::CountryManager::staticCountries.clear();
  quizdown::DIP::Player::playerName.clear();
  quizdown::DIP::Stats::totalMatchVictories = 0;
  quizdown::DIP::Motion::reducedForRun.reset();
  quizdown::DIP::Motion::reducedByDefault = false;
  quizdown::DIP::TextSize::forRun.reset();
  quizdown::LevelManager::IsPlayingMatch = false;
  quizdown::LevelManager::IsFinalRound = false;
  quizdown::LevelManager::CurrentRoundIndex = 0;
  quizdown::LevelManager::PlayersLeft = 0;
  quizdown::ShopPanel::IsOpen = false;
}

}  // namespace testing_support
