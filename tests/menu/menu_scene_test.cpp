/*
 * Drives the menu scene the way a player would, by taps on object paths, typed keys and frame
 * steps, and checks what is shown against what is stored. The shared fixture opens the scene and
 * finds objects and components by path. Preferences that a test wants the menu to start from are
 * written before OpenMenu, because the menu reads them while it comes up. Restart followed by
 * ResetProcess stands for closing and starting the game again: preferences survive it, so whatever
 * shows afterwards was loaded from them. Recorded haptics pile up until cleared, so tests that
 * count them clear the list first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "menu/country_selector_panel.h"
#include "menu/leaderboard_view.h"
#include "menu/menu_scene_fixture.h"
#include "menu/quest_badge.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/graphics/character_visual.h"
#include "platform/services/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "progression/quest_manager.h"
#include "questions/question_manager.h"

using platform::LogLevel;
using quizdown::CountryManager;
using quizdown::DIP;
using quizdown::LevelManager;
using quizdown::MenuManager;

namespace {

// Adds nothing to the fixture; the name of its own groups these tests in gtest's output and
// filters.
class MainMenu : public menu_test::MenuScene {};

// Exactly eleven characters: the six letters of "Player" and five digits. "Player01234" passes,
// while "Player123" already fails on its length. rfind with position 0 can match only at the
// start, which makes it a prefix test.
bool IsRandomPlayerName(const std::string& name) {
  if (name.size() != 11 || name.rfind("Player", 0) != 0) return false;
  // Starts just past the six letters. The cast matters because isdigit is undefined for a negative
  // char, which a non-ASCII byte may be.
  for (size_t i = 6; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

TEST_F(MainMenu, FirstStartMakesAStoredNameAndAsksForACountryUntilOneIsPicked) {
  OpenMenu();
  // The name is random, so it is kept here and compared as a whole after the restart further down.
  const std::string name = w.prefs().GetString("PlayerName");
  EXPECT_TRUE(IsRandomPlayerName(name)) << name;
  EXPECT_EQ(DIP::Player::playerName, name);
  EXPECT_EQ(UiComponent<platform::InputField>("Main Menu/Player Card/Player Name").text(), name);
  EXPECT_TRUE(Ui("Country Selector").activeSelf());
  EXPECT_FALSE(CountryManager::myCountry);
  // No way out of the selector before a country is chosen.
  EXPECT_FALSE(UiComponent<platform::Button>("Country Selector/Back").IsInteractable());

  // One tap both stores the country and closes the selector; there is no separate confirmation.
  TapOn("Country Selector/Flags/Grid/Country AF");
  EXPECT_EQ(w.prefs().GetString("PlayerCountry"), "AF");
  EXPECT_FALSE(Ui("Country Selector").activeSelf());
  // The flag's file name is the country id in lower case, so AF becomes af.png.
  EXPECT_EQ(UiComponent<platform::Image>("Main Menu/Player Card/My Flag/Flag").sprite, "countries/flags/small/af.png");

  // The next start shows the same name and flag, and asks nothing.
  w.Restart();
  // Clears what the process holds in static state, so the name and country checked below can only
  // have come from the preferences.
  testing_support::ResetProcess();
  OpenMenu();
  EXPECT_EQ(UiComponent<platform::InputField>("Main Menu/Player Card/Player Name").text(), name);
  EXPECT_FALSE(Ui("Country Selector").activeSelf());
  EXPECT_EQ(CountryManager::myCountry->id, "AF");
  EXPECT_EQ(UiComponent<platform::Image>("Main Menu/Player Card/My Flag/Flag").sprite, "countries/flags/small/af.png");
}

TEST_F(MainMenu, PlayStartsTheMatchOnceACountryIsChosenAndAsksForOneBefore) {
  OpenMenu();
  // Forced out of the way, the selector comes back on PLAY and no match starts.
  Ui("Country Selector").SetActive(false);
  TapOn("Main Menu/Play");
  EXPECT_TRUE(Ui("Country Selector").activeSelf());
  EXPECT_FALSE(LevelManager::IsPlayingMatch);
  EXPECT_EQ(w->sceneName(), "Menu");

  TapOn("Country Selector/Flags/Grid/Country US");
  // Picking the country was a tap too. Clearing here makes the count below stand for PLAY alone.
  w.haptics().ClearPlayed();
  TapOn("Main Menu/Play");
  EXPECT_TRUE(LevelManager::IsPlayingMatch);
  EXPECT_EQ(LevelManager::CurrentRoundIndex, 0);
  EXPECT_EQ(w->sceneName(), "Dash 3Q");  // the first round of a first session
  // An assertion rather than an expectation, since the next line indexes the list and must not run
  // when it is empty.
  ASSERT_EQ(w.haptics().played().size(), 1u);
  EXPECT_EQ(w.haptics().played()[0].kind, platform::HapticKind::MediumImpact);
  // The long-lived managers came along; the menu did not.
  EXPECT_TRUE(LevelManager::Instance);
  EXPECT_TRUE(quizdown::QuestionManager::Instance);
  EXPECT_TRUE(quizdown::QuestManager::Instance);
  EXPECT_FALSE(MenuManager::Instance);
}

TEST_F(MainMenu, TheSelectorPagesThroughEveryCountryAndOpensOnTheChosenOne) {
  w.prefs().SetString("PlayerCountry", "ZW");  // the last of the table
  OpenMenu();
  auto& selector = UiComponent<quizdown::CountrySelectorPanel>("Country Selector");
  // With a country stored the selector does not open by itself; tapping the player's own flag
  // brings it up.
  TapOn("Main Menu/Player Card/My Flag");
  ASSERT_TRUE(Ui("Country Selector").activeSelf());
  // Pages count from 0, so the last one is pageCount() - 1.
  EXPECT_EQ(selector.page(), selector.pageCount() - 1);
  EXPECT_TRUE(Ui("Country Selector/Flags/Grid/Country ZW").activeInHierarchy());
  EXPECT_FALSE(UiComponent<platform::Button>("Country Selector/Next").IsInteractable());

  // Every country is shown on exactly one page, inside the window, and big enough to tap.
  const platform::Rect window = UiComponent<platform::UiRect>("Country Selector/Flags").CanvasRect();
  std::set<std::string> seen;
  // The selector opened on its last page, so it is wound back before the walk starts.
  selector.ShowPage(0);
  for (int page = 0; page < selector.pageCount(); ++page) {
    for (platform::Transform* cell : Ui("Country Selector/Flags/Grid").transform().children()) {
      // Cells that are switched off are not on the current page. Counting them would report
      // countries as shown twice.
      if (!cell->gameObject().activeSelf()) continue;
      // insert gives false in second when the name was already there, which is how a country on
      // two pages is caught.
      EXPECT_TRUE(seen.insert(cell->gameObject().name()).second) << cell->gameObject().name();
      const platform::Rect r = cell->gameObject().GetComponent<platform::UiRect>()->CanvasRect();
      EXPECT_TRUE(window.Contains(r.min) && window.Contains(r.max)) << cell->gameObject().name();
      EXPECT_GE(r.height(), 140);
    }
    // The last pass taps it as well, on the page where the button was found not interactable
    // above.
    TapOn("Country Selector/Next");
  }
  // No name was inserted twice, so equal sizes mean that the pages together hold as many different
  // countries as the table.
  EXPECT_EQ(seen.size(), CountryManager::staticCountries.size());

  TapOn("Country Selector/Back");  // a country is stored, so the selector closes
  EXPECT_FALSE(Ui("Country Selector").activeSelf());
}

TEST_F(MainMenu, VictoriesArePostedToTheLeaderboardAndListedInItsView) {
  w.prefs().SetInt("LevelManager.TotalMatchVictories", 3);
  w.prefs().SetString("PlayerCountry", "FR");
  w.prefs().SetString("PlayerName", "Ana");
  OpenMenu();
  // The id is taken from the menu itself, so the log lines are matched against whichever board the
  // scene is set up with.
  const std::string id = Menu().leaderboardId;
  // Nothing is stepped here after OpenMenu: signing in, reporting the score and the answer to it
  // are all logged by the time it returns.
  EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Social authentication successful."));
  EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Reporting score 3 to leaderboard: " + id));
  EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Reported score successfully."));
  EXPECT_EQ(UiComponent<platform::Text>("Main Menu/Victories").text, "VICTORIES: 3");

  TapOn("Main Menu/Ranks");
  auto& view = UiComponent<quizdown::LeaderboardView>("Leaderboard");
  EXPECT_TRUE(view.isShown());
  EXPECT_EQ(UiComponent<platform::VisibilityGroup>("Leaderboard").alpha, 1);
  EXPECT_EQ(UiComponent<platform::Text>("Leaderboard/Card/Rows/Row 1/Name").PlainText(), "Ana");
  EXPECT_EQ(UiComponent<platform::Text>("Leaderboard/Card/Rows/Row 1/Score").PlainText(), "3");
  EXPECT_EQ(UiComponent<platform::Image>("Leaderboard/Card/Rows/Row 1/Flag").sprite, "countries/flags/small/fr.png");
  EXPECT_FALSE(Ui("Leaderboard/Card/Empty").activeSelf());

  TapOn("Leaderboard/Card/Close");
  EXPECT_FALSE(view.isShown());
  // Closing must also withdraw the request for the view from the leaderboard service, not only
  // fade the panel out.
  EXPECT_FALSE(w->leaderboard().IsViewRequested());
  EXPECT_EQ(UiComponent<platform::VisibilityGroup>("Leaderboard").alpha, 0);
}

TEST_F(MainMenu, TheVictoriesLineIsEmptyUntilTheFirstWin) {
  OpenMenu();
  EXPECT_EQ(UiComponent<platform::Text>("Main Menu/Victories").text, "");
  // A score of 0 is still reported; only the label on the menu stays blank.
  EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Reporting score 0 to leaderboard: " + Menu().leaderboardId));
  w.prefs().SetInt("LevelManager.TotalMatchVictories", 1);
  w.Restart();
  testing_support::ResetProcess();
  OpenMenu();
  EXPECT_EQ(UiComponent<platform::Text>("Main Menu/Victories").text, "VICTORIES: 1");
}

TEST_F(MainMenu, TheDancersDanceAndNeverWearTheSameOutfit) {
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    // Seeded before the menu opens, since the outfits are drawn while it comes up. A fixed seed
    // per pass makes a failure repeatable from the number in its message.
    w.random().Seed(seed);
    OpenMenu();
    const auto* left = Menu().smr0.Get();
    const auto* right = Menu().smr1.Get();
    // The materials are read through these pointers below, so the test has to stop here if one is
    // missing.
    ASSERT_TRUE(left && right && left->material && right->material);
    EXPECT_NE(left->material, right->material) << "seed " << seed;
    for (const auto& anim : Menu().playerAnims) {
      const std::string state = anim->currentState();
      EXPECT_TRUE(state == "Dance1" || state == "Dance2" || state == "Dance3" || state == "Dance4") << state;
    }
  }
  // The frame-rate target and the time scale are the menu's.
  EXPECT_EQ(w->time().targetFrameRate, 60);
  EXPECT_EQ(w->time().timeScale, 1);
}

TEST_F(MainMenu, TheDancersStandInTheGapBetweenTheNameCardAndTheButtons) {
  OpenMenu();
  auto* camera = platform::Camera::Main(w.world());
  ASSERT_TRUE(camera);
  // Canvas y grows upwards: the hint's lower edge is its min.y and the upper edge of the buttons
  // is their max.y. The free gap lies between the two.
  const float hintBottom = UiComponent<platform::UiRect>("Main Menu/Name Hint").CanvasRect().min.y;
  const float buttonsTop = UiComponent<platform::UiRect>("Main Menu/Quests").CanvasRect().max.y;
  for (const auto* dancer : {Menu().smr0.Get(), Menu().smr1.Get()}) {
    const platform::Transform& t = dancer->gameObject().transform();
    // Height 0 is the dancer's feet and dancer->height the top of the head; if both lie in the
    // gap, so does everything upright between them.
    for (float height : {0.0f, dancer->height}) {
      const platform::Vec2 pixel = camera->WorldToScreenPoint(t.position() + platform::Vec3(0, height, 0));
      // Screen pixels are turned into canvas units, because the two edges were measured in those.
      const platform::Vec2 p = platform::ScreenToCanvas(w.world(), pixel);
      EXPECT_GT(p.y, buttonsTop) << dancer->gameObject().name() << " at height " << height;
      EXPECT_LT(p.y, hintBottom) << dancer->gameObject().name() << " at height " << height;
      EXPECT_GT(p.x, 0);
      EXPECT_LT(p.x, platform::CanvasSize(w.world()).x);
    }
  }
}

TEST_F(MainMenu, EveryControlIsBigEnoughToTapAndEveryTextBigEnoughToRead) {
  OpenMenu();  // first start: the selector is open and laid out
  std::vector<platform::GameObject*> roots;
  for (platform::GameObject* root : w->RootObjects())
    if (root->GetComponent<platform::Canvas>()) roots.push_back(root);
  // Counts what was checked, so that a search which finds nothing cannot pass as a success at the
  // end.
  int buttons = 0;
  for (platform::GameObject* root : roots) {
    // Asks for the base type, so other kinds of selectable control are measured along with
    // buttons.
    for (auto* selectable : root->GetComponentsInChildren<platform::Selectable>(true)) {
      const platform::Rect r = selectable->gameObject().GetComponent<platform::UiRect>()->CanvasRect();
      EXPECT_GE(r.width(), 140) << selectable->gameObject().name();
      EXPECT_GE(r.height(), 140) << selectable->gameObject().name();
      ++buttons;
    }
    for (auto* text : root->GetComponentsInChildren<platform::Text>(true))
      EXPECT_GE(text->fontSize, 36) << text->gameObject().name();
  }
  EXPECT_GT(buttons, 10);
}

TEST_F(MainMenu, NamesAreEditedAsPlainTextWithinTheLimitAndStoredAtEveryChange) {
  w.prefs().SetString("PlayerCountry", "FR");
  OpenMenu();
  auto& field = UiComponent<platform::InputField>("Main Menu/Player Card/Player Name");
  // Leaves the focusing tap as the first entry, which is read two checks later.
  w.haptics().ClearPlayed();
  TapOn("Main Menu/Player Card/Player Name");
  ASSERT_TRUE(field.isFocused());
  EXPECT_EQ(w.haptics().played().at(0).kind, platform::HapticKind::LightImpact);
  // Eleven is the length of a generated name, "Player" and five digits. All the keys are queued
  // for one frame, so a single step has to work through them all.
  for (int i = 0; i < 11; ++i) w->input().QueueKey(platform::Key::Backspace);
  w.Step();
  EXPECT_EQ(w.prefs().GetString("PlayerName"), "");  // an empty name is stored too
  w.Type("Zo\xC3\xAB<b>\x01 and a long tail");
  w.Step();
  // Without <, > and the control byte the input reads "Zoëb and a long tail", cut after 14
  // characters. The bytes C3 AB count as one character, so the result is 15 bytes long. The
  // literal is split because b is a hex digit and would otherwise be read as part of the \xAB
  // escape.
  EXPECT_EQ(field.text(), "Zo\xC3\xAB" "b and a lon");  // brackets and control characters dropped; 14 at most
  // Checked before Enter is pressed: the name is stored while it is being typed, not when editing
  // ends.
  EXPECT_EQ(w.prefs().GetString("PlayerName"), field.text());
  EXPECT_EQ(DIP::Player::playerName, field.text());
  EXPECT_EQ(field.textComponent->PlainText(), field.text());

  w->input().QueueKey(platform::Key::Enter);  // done: editing ends with a success
  w.Step();
  EXPECT_FALSE(field.isFocused());
  // The last entry is taken because the light impact from focusing the field is still in the list.
  EXPECT_EQ(w.haptics().played().back().kind, platform::HapticKind::Success);
}

TEST_F(MainMenu, TheBadgeShowsWhileAQuestRewardWaits) {
  w.prefs().SetString("PlayerCountry", "FR");
  OpenMenu();
  auto& badge = UiComponent<quizdown::QuestBadge>("Main Menu/Quests/Badge");
  // Time for the badge to settle, so the zero scale below is its resting state and not a moment of
  // an animation.
  w.Step(30);
  EXPECT_FALSE(Menu().animQuestBadge->GetBool("show"));
  EXPECT_EQ(badge.transform().localScale().x, 0);

  auto& quests = *quizdown::QuestManager::Instance;
  quests.questA->progress = quests.questA->quota;  // only slot A: another slot may count the same unit
  // An increment of 0 goes through the manager's usual path for progress and leaves the count
  // exactly at the quota.
  quests.IncrementQuestProgress(0, quests.questA->unit);
  w.Step();
  EXPECT_TRUE(Menu().animQuestBadge->GetBool("show"));
  // The flag is up after one step, but the badge grows over time. The scale is then compared with
  // 0.9 rather than 1 to leave the animation some room.
  w.StepSeconds(0.5);
  EXPECT_TRUE(badge.isShowing());
  EXPECT_GT(badge.transform().localScale().x, 0.9f);

  // Claimed through the quests panel, the reward is gone and so is the badge.
  TapOn("Main Menu/Quests");
  w.StepSeconds(0.4);  // the panel's first refresh
  TapOn("Quests Panel/Quest A/Claim");
  EXPECT_FALSE(quests.RewardsAvailable());
  EXPECT_FALSE(Menu().animQuestBadge->GetBool("show"));
  // The flag drops with the claim itself; the shrinking takes time again before the scale is
  // exactly 0.
  w.StepSeconds(0.5);
  EXPECT_EQ(badge.transform().localScale().x, 0);
}

TEST_F(MainMenu, TheVersionLabelNamesTheBuild) {
  OpenMenu();
  // Compared with the version the build reports, so a new release needs no change here.
  EXPECT_EQ(UiComponent<platform::Text>("Main Menu/Version").text, "v" + platform::ApplicationVersion());
}

TEST_F(MainMenu, ASecondMenuInTheSameSceneRemovesItself) {
  OpenMenu();
  MenuManager* first = &Menu();
  // Held through a Ref because the object destroys itself: the Ref then tests as false, where a
  // plain pointer would be left dangling.
  platform::Ref<MenuManager> second(&w->CreateObject("Another Menu").AddComponent<MenuManager>());
  // The second menu needs a frame to notice the first one and to be removed.
  w.Step();
  EXPECT_EQ(MenuManager::Instance.Get(), first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "Already another instance of MenuManager. Destroying self."));
}

}  // namespace
