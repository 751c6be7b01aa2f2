/*
 * Publishes the scene's country table in static storage and resolves the stored country id against
 * it. Awake fills the table before Start needs it; Start then resolves a saved id or opens the
 * selector. A click on a flag button goes through SetCountry, which stores the id, closes the
 * selector and resolves the choice by the same path as a later launch, ending with the flag handed
 * to the menu.
 */
#include "menu/country_manager.h"

#include "platform/game_object.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/world.h"

namespace quizdown {

std::vector<Country> CountryManager::staticCountries;
std::optional<Country> CountryManager::myCountry;

void CountryManager::Awake() {
  staticCountries = countries;
  if (countries.empty()) platform::Log::Error("CountryManager has no countries; flags stay empty.");
}

void CountryManager::Start() {
  if (HasPref(world().prefs(), ppPlayerCountry))
    InitCountries();
  else
    ShowCountrySelector();
}

// Searched for on each call and null when no menu is loaded, so callers check the result.
CountryMenu* CountryManager::Menu() const { return world().FindObjectOfType<CountryMenu>(); }

void CountryManager::ShowCountrySelector() {
  CountryMenu* menu = Menu();
  if (platform::GameObject* selector = menu ? menu->CountrySelector() : nullptr) selector->SetActive(true);
}

void CountryManager::SetCountry(const std::string& id) {
  // Written first, because InitCountries reads the id back from the preferences.
  WritePref(world().prefs(), ppPlayerCountry, id);
  CountryMenu* menu = Menu();
  if (platform::GameObject* selector = menu ? menu->CountrySelector() : nullptr) selector->SetActive(false);
  InitCountries();
}

void CountryManager::InitCountries() {
  // An unknown id resolves to the first country, so myCountry holds a value from here on and can
  // be dereferenced below.
  myCountry = GetStaticCountryById(ReadPref(world().prefs(), ppPlayerCountry));
  if (CountryMenu* menu = Menu()) menu->SetMyFlag(myCountry->flagSprite);
}

Country CountryManager::GetStaticCountryById(const std::string& id) {
  for (const Country& country : staticCountries)
    if (country.id == id) return country;
  // Calling front() on an empty vector is undefined, so an empty table gives a default record
  // instead.
  if (staticCountries.empty()) return Country{};
  return staticCountries.front();
}

std::string CountryManager::GetFlagById(const std::string& id) { return GetStaticCountryById(id).flagSprite; }

std::vector<platform::Button*> AddCountryButtons(CountryManager& manager, platform::GameObject& grid, int columns) {
  std::vector<platform::Button*> buttons;
  const std::vector<Country>& table = manager.countries;
  if (table.empty() || columns < 1) return buttons;
  const int count = static_cast<int>(table.size());
  // Rounded up so that a partly filled last row counts: 10 countries in 4 columns give 13 / 4 = 3
  // rows.
  const int rows = (count + columns - 1) / columns;
  constexpr float gap = 8;  // canvas units between flags
  platform::Ref<CountryManager> target(&manager);
  for (int i = 0; i < count; ++i) {
    const Country& country = table[static_cast<size_t>(i)];
    platform::GameObject& cell = grid.world().CreateObject("Country " + country.id, &grid.transform());
    auto& rect = cell.AddComponent<platform::UiRect>();
    const float column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    // Anchors are fractions of the grid with y growing upward, so row 0 takes the top band. With 4
    // columns and 3 rows, cell 5 is column 1, row 1: x from 0.25 to 0.5, y from 1/3 to 2/3.
    rect.anchorMin = {column / static_cast<float>(columns), 1 - (row + 1) / static_cast<float>(rows)};
    rect.anchorMax = {(column + 1) / static_cast<float>(columns), 1 - row / static_cast<float>(rows)};
    // A negative size delta makes the cell smaller than its anchored area, which leaves the gap.
    rect.sizeDelta = platform::Vec2(-gap);
    auto& flag = cell.AddComponent<platform::Image>();
    flag.sprite = country.flagSprite;
    flag.preserveAspect = true;
    auto& button = cell.AddComponent<platform::Button>();
    button.AddListener([target, id = country.id] {
      if (target) target->SetCountry(id);
    });
    buttons.push_back(&button);
  }
  return buttons;
}

}  // namespace quizdown
