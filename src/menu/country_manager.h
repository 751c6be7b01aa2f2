#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "state/country.h"
#include "state/dip.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace quizdown {

// What the country component needs of the main menu: its country selector panel and its flag image.
// The menu component implements it; the country component finds it in the loaded scene.
class CountryMenu {
 public:
  virtual ~CountryMenu() = default;
  virtual platform::GameObject* CountrySelector() const = 0;
  virtual void SetMyFlag(const std::string& flagSprite) = 0;
};

// The table of countries and the player's choice, published for every scene; asks for a choice on
// the first launch and stores it.
class CountryManager : public platform::Component {
 public:
  static std::vector<Country> staticCountries;  // kept after the menu scene is gone
  static std::optional<Country> myCountry;      // empty until a country is chosen
  static constexpr StringPrefKey ppPlayerCountry = PrefKeys::ppPlayerCountry;

  std::vector<Country> countries;  // scene data; the first entry is the fallback

  void Awake() override;
  void Start() override;

  void SetCountry(const std::string& id);
  void ShowCountrySelector();
  void InitCountries();
  // The first entry whose id is exactly `id`, else the table's first entry (an empty record, with an
  // error logged, when the table is empty).
  static Country GetStaticCountryById(const std::string& id);
  static std::string GetFlagById(const std::string& id);

 private:
  CountryMenu* Menu() const;
};

// Fills the selector's grid: one button per country of the manager's table, in `columns` columns filling
// `grid`'s rect row by row from the top. Each shows its flag and picks its country when clicked.
std::vector<platform::Button*> AddCountryButtons(CountryManager& manager, platform::GameObject& grid, int columns);

}  // namespace quizdown
