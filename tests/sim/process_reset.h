#pragma once
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "state/dip.h"

namespace sim_test {

// Values a process keeps across worlds, set back to those of a fresh start.
inline void ResetProcess() {
  quizdown::CountryManager::myCountry.reset();
  quizdown::CountryManager::staticCountries.clear();
  quizdown::DIP::Player::playerName.clear();
  quizdown::DIP::Stats::totalMatchVictories = 0;
  quizdown::LevelManager::IsPlayingMatch = false;
  quizdown::LevelManager::IsFinalRound = false;
  quizdown::LevelManager::CurrentRoundIndex = 0;
  quizdown::LevelManager::PlayersLeft = 0;
}

}  // namespace sim_test
