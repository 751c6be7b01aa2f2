/*
 * Drives the country table, the stored choice and the selector buttons through a small fake menu,
 * then checks the JSON loader by itself. The scene holds a menu that records the flags it is
 * handed and a manager with three entries. A test writes the stored id first, if it needs one,
 * then loads the scene and steps one frame; after that the choice can be read from the static
 * members, the preferences and the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/country_loader.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "support/temp_content.h"
#include "support/test_world.h"

using quizdown::Country;
using quizdown::CountryManager;
using testing_support::TestWorld;

namespace {

// The menu's side, as the main menu component will carry it.
struct FakeMenu : platform::Component, quizdown::CountryMenu {
  platform::Ref<platform::GameObject> selector;
  // Keeps every flag in the order received, so a test can tell one call from several.
  std::vector<std::string> flagsSet;
  platform::GameObject* CountrySelector() const override { return selector.Get(); }
  void SetMyFlag(const std::string& flag) override { flagsSet.push_back(flag); }
};

void Register(platform::World& world) {
  world.registry().AddScene("Menu", [](platform::World& w) {
    auto& menu = w.CreateObject("Main Menu").AddComponent<FakeMenu>();
    auto& selector = w.CreateObject("Country Selector", &menu.transform());
    // Hidden at first, so a test that finds it active knows that the manager opened it.
    selector.SetActive(false);
    menu.selector = &selector;
    // The ids de and DE differ only in letter case but have different flags, so a lookup that
    // ignored case would show up as a wrong picture.
    w.CreateObject("Countries").AddComponent<CountryManager>().countries = {{"fr", "flags/fr.png", "France", ""},
                                                                            {"de", "flags/de.png", "Germany", ""},
                                                                            {"DE", "flags/de2.png", "Other", ""}};
  });
  world.registry().AddScene("Level", [](platform::World& w) { w.CreateObject("Scenery"); });
}

class Countries : public ::testing::Test {
 protected:
  // Preferences must be filled before this call, since the stored id is looked up during the load
  // or the first step.
  FakeMenu& Start() {
    EXPECT_TRUE(w.LoadScene("Menu"));
    w.Step();
    return *w->FindObjectOfType<FakeMenu>();
  }
  CountryManager& Manager() { return *w->FindObjectOfType<CountryManager>(); }
  // The static choice outlives the world of the previous test, and a leftover country would pass
  // for one chosen here.
  void SetUp() override { CountryManager::myCountry.reset(); }
  TestWorld w{Register};
};

TEST_F(Countries, FirstLaunchShowsTheSelectorAndAPickIsStoredAndShownAtOnce) {
  FakeMenu& menu = Start();
  EXPECT_TRUE(menu.selector->activeSelf());
  EXPECT_FALSE(CountryManager::myCountry);
  EXPECT_TRUE(menu.flagsSet.empty());
  EXPECT_FALSE(w.prefs().HasKey("PlayerCountry"));

  Manager().SetCountry("de");
  EXPECT_EQ(w.prefs().GetString("PlayerCountry"), "de");
  EXPECT_FALSE(menu.selector->activeSelf());
  EXPECT_EQ(CountryManager::myCountry->id, "de");
  EXPECT_EQ(menu.flagsSet, (std::vector<std::string>{"flags/de.png"}));

  Manager().SetCountry("fr");  // choosing again replaces both at once
  EXPECT_EQ(w.prefs().GetString("PlayerCountry"), "fr");
  EXPECT_EQ(menu.flagsSet.back(), "flags/fr.png");
}

TEST_F(Countries, LaterLaunchesLookUpTheStoredIdAndKeepTheSelectorHidden) {
  w.prefs().SetString("PlayerCountry", "DE");  // letter case matters
  FakeMenu& menu = Start();
  EXPECT_FALSE(menu.selector->activeSelf());
  EXPECT_EQ(CountryManager::myCountry->flagSprite, "flags/de2.png");
  EXPECT_EQ(menu.flagsSet, (std::vector<std::string>{"flags/de2.png"}));
}

TEST_F(Countries, AnUnknownStoredIdFallsBackToTheFirstEntryWithoutRewritingIt) {
  w.prefs().SetString("PlayerCountry", "atlantis");
  FakeMenu& menu = Start();
  EXPECT_EQ(CountryManager::myCountry->id, "fr");
  EXPECT_EQ(menu.flagsSet.back(), "flags/fr.png");
  EXPECT_EQ(w.prefs().GetString("PlayerCountry"), "atlantis");
  // De matches neither de nor DE, so the lookup by id falls back to the first entry as well.
  EXPECT_EQ(CountryManager::GetFlagById("De"), "flags/fr.png");
}

TEST_F(Countries, TheTableAndTheChoiceOutliveTheMenuScene) {
  w.prefs().SetString("PlayerCountry", "de");
  Start();
  // The Level scene builds neither a menu nor a manager, so the checks below go through the static
  // members alone.
  ASSERT_TRUE(w.LoadScene("Level"));
  w.Step();
  ASSERT_EQ(CountryManager::staticCountries.size(), 3u);
  EXPECT_EQ(CountryManager::staticCountries[2].id, "DE");
  EXPECT_EQ(CountryManager::myCountry->id, "de");
  EXPECT_EQ(CountryManager::GetFlagById("fr"), "flags/fr.png");
}

TEST_F(Countries, EachSelectorButtonShowsItsFlagAndPicksItsCountry) {
  FakeMenu& menu = Start();
  platform::GameObject& canvas = w->CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  platform::GameObject& grid = w->CreateObject("Grid", &canvas.transform());
  grid.AddComponent<platform::UiRect>().SetStretch();
  // Three entries in two columns take two rows, so a cell is 540 by 960. With y growing upwards,
  // the top right centre is 810, 1440 and the bottom left one 270, 480.
  const auto buttons = quizdown::AddCountryButtons(Manager(), grid, 2);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[2]->gameObject().GetComponent<platform::Image>()->sprite, "flags/de2.png");
  // Two columns, two rows on the 1080 x 1920 canvas: "de" is top right, "DE" bottom left.
  w.Tap({810, 1440});
  EXPECT_EQ(w.prefs().GetString("PlayerCountry"), "de");
  EXPECT_FALSE(menu.selector->activeSelf());
  // The grid hangs on its own canvas and not under the selector, so the buttons can still be
  // tapped after the first pick hid the selector.
  w.Tap({270, 480});
  EXPECT_EQ(CountryManager::myCountry->id, "DE");
  EXPECT_EQ(menu.flagsSet.back(), "flags/de2.png");
}

TEST(CountryLoader, ReadsTheTableInOrderAndReportsFaultyEntries) {
  testing_support::TempContent dir;
  // A real picture is copied in so that references to flags/fr.png resolve; flags/xx.png is
  // deliberately not written.
  dir.Write("flags/fr.png", platform::ContentStore::Embedded().Read("countries/flags/small/fr.png").value_or(""));
  dir.Write("countries/countries.json", R"({"countries": [
    {"id": "fr", "name": "France", "flagSmall": "flags/fr.png", "flagLarge": "flags/fr.png"},
    {"id": "xx", "name": "Nowhere", "flagSmall": "flags/xx.png", "flagLarge": "flags/fr.png"},
    {"id": "fr", "name": "Again", "flagSmall": "flags/fr.png", "flagLarge": "flags/fr.png"},
    {"name": "No id", "flagSmall": "flags/fr.png"}]})");
  const auto load = quizdown::LoadCountries(dir.Store());
  // Four entries go in. The second fr and the entry without an id are dropped, which leaves fr and
  // xx.
  ASSERT_EQ(load.countries.size(), 2u);
  EXPECT_EQ(load.countries[0].id, "fr");
  EXPECT_EQ(load.countries[0].flagSprite, "flags/fr.png");
  EXPECT_EQ(load.countries[1].id, "xx");  // kept: a missing picture is not a missing country
  std::vector<std::string> messages;
  for (const auto& e : load.errors) messages.push_back(e.Message());
  // The whole list is compared, so an extra message fails too. The last entry also lacks
  // flagLarge, yet only its missing id is reported.
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "countries/countries.json, countries[1] \"xx\": flag file \"flags/xx.png\" not found",
                          "countries/countries.json, countries[2] \"fr\": the id is used by an earlier country",
                          "countries/countries.json, countries[3]: \"id\" is missing",
                      }));
}

TEST(CountryLoader, ShippedCountriesLoadCleanly) {
  const auto load = quizdown::LoadCountries(platform::ContentStore::Embedded());
  for (const auto& e : load.errors) ADD_FAILURE() << e.Message();
  EXPECT_FALSE(load.countries.empty());
}

}  // namespace
