/*
 * Loads the country table and hands it to a new manager object, unless the manager's shared table
 * already has entries.
 */
#include "scenes/scene_countries.h"

#include <utility>

#include "content/content_error.h"
#include "content/country_loader.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"

namespace scenes {

void EnsureCountries(platform::World& w) {
  if (!quizdown::CountryManager::staticCountries.empty()) return;
  quizdown::CountryLoad load = quizdown::LoadCountries(w.content());
  // Errors are logged and do not stop the load: whatever countries were read are still used.
  quizdown::LogContentErrors(load.errors);
  w.CreateObject("Country Manager").AddComponent<quizdown::CountryManager>().countries = std::move(load.countries);
}

}  // namespace scenes
