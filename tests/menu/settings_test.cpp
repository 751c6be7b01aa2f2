/*
 * Checks that the switches of the settings panel, the stored preferences and the platform's
 * haptics and sound services agree, and that the hint about changing the name goes away when it
 * should. The stored keys say what is muted, so 1 means off and 0 means on, the reverse of the
 * enabled() state they are compared with. Most tests go through the whole menu scene; the last
 * group builds single components in an empty world. Calls through w-> reach the services the game
 * uses, while w.haptics().played() lists what got past the switch.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menu/button_haptic.h"
#include "menu/input_field_haptic.h"
#include "menu/menu_scene_fixture.h"
#include "menu/name_change_tutorial.h"
#include "menu/settings_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "state/sound_cues.h"

using platform::HapticKind;
using quizdown::SettingsPanel;

namespace {

class Settings : public menu_test::MenuScene {};

// One start of the menu: what is stored beforehand (nullopt for no key at all), whether haptics
// are then on, and what the key holds afterwards.
struct StoredMute {
  std::optional<int> stored;
  bool hapticsOn;
  int storedAfter;
};

TEST_F(Settings, TheStoredChoiceReachesTheHapticsSwitchOnTheMenusFirstFrame) {
  // Only 1 mutes. A missing key counts as on and is written as 0, while an odd value such as 2
  // also counts as on but is left as it stands.
  const StoredMute cases[] = {{std::nullopt, true, 0}, {0, true, 0}, {1, false, 1}, {2, true, 2}};
  for (const StoredMute& c : cases) {
    w.Restart();
    testing_support::ResetProcess();
    // Preferences outlive a restart, so the case without a key has to remove it instead of relying
    // on the order of the cases.
    if (c.stored)
      w.prefs().SetInt("Settings.MuteHaptic", *c.stored);
    else
      w.prefs().DeleteKey("Settings.MuteHaptic");
    OpenMenu();
    const std::string label = c.stored ? std::to_string(*c.stored) : "absent";
    EXPECT_EQ(w.haptics().enabled(), c.hapticsOn) << label;
    // The fallback of -1 tells a missing key from a stored 0, which a plain read might not.
    EXPECT_EQ(w.prefs().GetInt("Settings.MuteHaptic", -1), c.storedAfter) << label;
    EXPECT_EQ(UiComponent<platform::Text>("Settings Panel/Card/Haptics/Caption").text,
              c.hapticsOn ? "HAPTICS ON" : "HAPTICS OFF")
        << label;
    // What the game asks for in play is felt only while haptics are on.
    w.haptics().ClearPlayed();
    w->haptics().Play(HapticKind::RigidImpact, true);
    EXPECT_EQ(w.haptics().played().size(), c.hapticsOn ? 1u : 0u) << label;
  }
}

TEST_F(Settings, HapticsSwitchedOffStayOffFromTheSplashIntoTheFirstLevel) {
  w.prefs().SetInt("Settings.MuteHaptic", 1);
  w.prefs().SetString("PlayerCountry", "FR");
  ASSERT_TRUE(w.LoadScene(scenes::kStartScene));
  // The start scene moves on to the menu by itself; the limit of 300 makes the test fail instead
  // of waiting forever.
  ASSERT_TRUE(w.StepUntil([&] { return w->sceneName() == scenes::kMenuScene; }, 300));
  // Gives the menu its first frame, in which the stored choice takes effect.
  w.Step();
  TapOn("Main Menu/Play");
  ASSERT_EQ(w->sceneName(), "Dash 3Q");
  EXPECT_FALSE(w->haptics().enabled());
  w->haptics().Play(HapticKind::RigidImpact, true);  // the dial's right answer asks for a fallback too
  // Asked for once with and once without the fallback, since neither kind may get through.
  w->haptics().Play(HapticKind::Success);
  EXPECT_TRUE(w.haptics().played().empty());
}

TEST_F(Settings, AFirstRunStoresOnWithoutTouchingTheSwitch) {
  w->haptics().SetEnabled(false);  // whatever the switch says, a first run leaves it be
  OpenMenu();
  EXPECT_EQ(w.prefs().GetInt("Settings.MuteHaptic", -1), 0);
  // The stored 0 is not pushed into the service: a first run writes the key but leaves the switch
  // off, as it was found.
  EXPECT_FALSE(w->haptics().enabled());
  // The panel goes by the stored choice, so it shows on even while the service is off.
  EXPECT_FALSE(UiComponent<SettingsPanel>("Settings Panel").IsOff(quizdown::Setting::Haptics));
}

TEST_F(Settings, TogglingTwiceRestoresTheStoredOnAndTheOnLook) {
  OpenMenu();
  auto& panel = UiComponent<SettingsPanel>("Settings Panel");
  auto& group = UiComponent<platform::VisibilityGroup>("Settings Panel");
  auto& toggle = UiComponent<platform::Image>("Settings Panel/Card/Haptics");
  auto& caption = UiComponent<platform::Text>("Settings Panel/Card/Haptics/Caption");
  auto& icon = UiComponent<platform::Image>("Settings Panel/Card/Haptics/Icon");
  // As laid out: the on look.
  const std::string onSprite = toggle.sprite;
  // Copied by value, since toggle refers to the live component and the taps below change its
  // colour.
  const platform::Color onColor = toggle.color;
  Ui("Country Selector").SetActive(false);  // a first start shows it over everything

  EXPECT_EQ(group.alpha, 0);
  TapOn("Main Menu/Settings");
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.interactable && group.blocksInput);

  TapOn("Settings Panel/Card/Haptics");
  EXPECT_TRUE(panel.IsOff(quizdown::Setting::Haptics));
  EXPECT_FALSE(w->haptics().enabled());
  EXPECT_EQ(w.prefs().GetInt("Settings.MuteHaptic"), 1);
  EXPECT_EQ(caption.text, "HAPTICS OFF");
  EXPECT_EQ(toggle.sprite, panel.spOff);
  EXPECT_EQ(toggle.color, panel.cOff);
  EXPECT_FLOAT_EQ(icon.color.a, 0.2f);
  EXPECT_EQ(icon.sprite, "builtin/haptics-off");  // the struck-through drawing, not only a dimmer one

  // Drops what the earlier taps left behind, so the single entry expected below belongs to the tap
  // that switches haptics on.
  w.haptics().ClearPlayed();
  TapOn("Settings Panel/Card/Haptics");
  EXPECT_FALSE(panel.IsOff(quizdown::Setting::Haptics));
  EXPECT_TRUE(w->haptics().enabled());
  EXPECT_EQ(w.prefs().GetInt("Settings.MuteHaptic"), 0);
  EXPECT_EQ(caption.text, "HAPTICS ON");
  EXPECT_EQ(toggle.sprite, onSprite);
  // Together with the line before, this ties the look laid out in the scene to the panel's own on
  // sprite, so the first toggle cannot shift it.
  EXPECT_EQ(toggle.sprite, panel.spOn);
  EXPECT_EQ(toggle.color, onColor);
  EXPECT_EQ(icon.color, (platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(icon.sprite, "builtin/haptics-on");
  // Switched back on, the tap itself is felt.
  ASSERT_EQ(w.haptics().played().size(), 1u);
  // The entry is there only if the switch goes on before the tap asks for its haptic; the other
  // way round it would be dropped.
  EXPECT_EQ(w.haptics().played()[0].kind, HapticKind::LightImpact);

  TapOn("Settings Panel/Card/Close");
  EXPECT_EQ(group.alpha, 0);
  // Both flags must be off: an invisible panel that still blocked input would swallow taps meant
  // for the menu below it.
  EXPECT_FALSE(group.interactable || group.blocksInput);
}

// What differs between the sound and music switches, so that one test body can run for both.
struct SoundSwitch {
  quizdown::Setting setting;
  platform::SoundBus bus;
  const char* toggle;  // path under the card
  // Preference key, where 1 stands for off as it does for haptics.
  const char* key;
  const char* label;
};
const SoundSwitch kSoundSwitches[] = {
    {quizdown::Setting::Sound, platform::SoundBus::Effects, "Settings Panel/Card/Sound", "Settings.MuteSound", "SOUND"},
    {quizdown::Setting::Music, platform::SoundBus::Music, "Settings Panel/Card/Music", "Settings.MuteMusic", "MUSIC"},
};

TEST_F(Settings, SoundAndMusicSwitchesAreStoredOfTheirOwnAndPutInForce) {
  for (const SoundSwitch& c : kSoundSwitches) {
    // Stored off: off from the menu's first frame, and the toggle says so.
    w.Restart();
    testing_support::ResetProcess();
    w.prefs().SetInt(c.key, 1);
    OpenMenu();
    EXPECT_FALSE(w->sound().enabled(c.bus)) << c.key;
    EXPECT_TRUE(w->haptics().enabled()) << "haptics keep their own switch";
    EXPECT_EQ(UiComponent<platform::Text>(std::string(c.toggle) + "/Caption").text, std::string(c.label) + " OFF");
    Ui("Country Selector").SetActive(false);
    TapOn("Main Menu/Settings");
    // A single tap turns the stored 1 into 0 and opens the bus again.
    TapOn(c.toggle);
    EXPECT_TRUE(w->sound().enabled(c.bus)) << c.key;
    EXPECT_EQ(w.prefs().GetInt(c.key), 0);
    EXPECT_FALSE(UiComponent<SettingsPanel>("Settings Panel").IsOff(c.setting));

    // Nothing stored (a player from before there was sound): on, and stored as on.
    w.Restart();
    testing_support::ResetProcess();
    // The tap above left a 0 behind, and that would hide what happens without a key.
    w.prefs().DeleteKey(c.key);
    OpenMenu();
    EXPECT_TRUE(w->sound().enabled(c.bus)) << c.key;
    EXPECT_EQ(w.prefs().GetInt(c.key, -1), 0) << c.key;
  }
}

TEST_F(Settings, MusicSwitchedOffStopsTheMenuLoopAndOnBringsItBack) {
  OpenMenu();
  EXPECT_EQ(w->sound().music(), quizdown::cue::kMenuMusic);
  Ui("Country Selector").SetActive(false);
  TapOn("Main Menu/Settings");
  // The loop was already started when the menu opened. With the list emptied, an entry for it
  // below can only come from switching music back on.
  w->sound().ClearPlayed();
  TapOn("Settings Panel/Card/Music");
  EXPECT_FALSE(w->sound().enabled(platform::SoundBus::Music));
  TapOn("Settings Panel/Card/Music");
  // back() on an empty list is undefined, so the test stops here if nothing was played.
  ASSERT_FALSE(w->sound().played().empty());
  EXPECT_EQ(w->sound().played().back().name, quizdown::cue::kMenuMusic);
}

// --sound off / --music off hold for the run whatever is stored, and store nothing.
TEST_F(Settings, ARunsOverrideOutlastsTheStoredSwitchAndStoresNothing) {
  w.prefs().SetInt("Settings.MuteSound", 0);
  // Set before the menu opens, so the stored "on" is applied while the override is already in
  // place and still loses.
  w->sound().Override(platform::SoundBus::Effects, false);
  OpenMenu();
  EXPECT_FALSE(w->sound().enabled(platform::SoundBus::Effects));
  EXPECT_EQ(w.prefs().GetInt("Settings.MuteSound"), 0);
  w.prefs().SetString("PlayerCountry", "FR");
  // Loading another scene applies the stored settings once more, and the override has to outlast
  // that too.
  ASSERT_TRUE(w.LoadScene("Dash 3Q"));
  w.Step();
  EXPECT_FALSE(w->sound().enabled(platform::SoundBus::Effects));
}

TEST_F(Settings, TheNameHintShowsOnTheFirstThreeMenuLoadsOnly) {
  // The counter goes 1, 2, 3 and then stays: loads 4 and 5 hide the hint and leave 3 stored. No
  // restart is needed between them, because menu loads are counted and not starts of the game.
  for (int load = 1; load <= 5; ++load) {
    OpenMenu();
    auto& hint = UiComponent<platform::VisibilityGroup>("Main Menu/Name Hint");
    EXPECT_EQ(hint.alpha, load <= 3 ? 1 : 0) << "load " << load;
    EXPECT_EQ(w.prefs().GetInt("Tutorial.NameChange"), load <= 3 ? load : 3) << "load " << load;
  }
}

TEST_F(Settings, EditingTheNameDismissesTheHintForThisVisit) {
  w.prefs().SetInt("Tutorial.NameChange", 2);
  w.prefs().SetString("PlayerCountry", "FR");
  OpenMenu();
  auto& hint = UiComponent<platform::VisibilityGroup>("Main Menu/Name Hint");
  ASSERT_EQ(hint.alpha, 1);
  TapOn("Main Menu/Player Card/Player Name");
  EXPECT_EQ(hint.alpha, 0);
  // Opening took the stored 2 to 3, the last count that still shows the hint; the tap hides it and
  // the number remains 3.
  EXPECT_EQ(w.prefs().GetInt("Tutorial.NameChange"), 3);
}

TEST_F(Settings, OnceTheNameWasChangedTheHintNeverShowsAgain) {
  w.prefs().SetString("PlayerCountry", "FR");
  OpenMenu();  // the first visit: the hint shows
  ASSERT_EQ(UiComponent<platform::VisibilityGroup>("Main Menu/Name Hint").alpha, 1);
  TapOn("Main Menu/Player Card/Player Name");
  w.Type("x");
  // Enter ends the editing, and only then is it settled whether this visit changed the name.
  w->input().QueueKey(platform::Key::Enter);
  w.Step();
  OpenMenu();  // the second visit, which would have shown it
  EXPECT_EQ(UiComponent<platform::VisibilityGroup>("Main Menu/Name Hint").alpha, 0);

  // Only looking at the name, without changing it, leaves the hint for the next visit.
  w.prefs().SetInt("Tutorial.NameChange", 0);
  // From 0 this load counts as 1 and the next as 2, both within the three showings. If the hint is
  // missing at the end, merely entering the field must have dismissed it.
  OpenMenu();
  TapOn("Main Menu/Player Card/Player Name");
  w->input().QueueKey(platform::Key::Enter);
  w.Step();
  OpenMenu();
  EXPECT_EQ(UiComponent<platform::VisibilityGroup>("Main Menu/Name Hint").alpha, 1);
}

// Haptic components on controls of their own.
class ControlHaptics : public ::testing::Test {
 protected:
  // An empty world without a scene, so each test creates just the objects it needs.
  testing_support::TestWorld w;
};

TEST_F(ControlHaptics, ButtonsAndFieldsPlayTheirKindsOnlyWhileHapticsAreOn) {
  platform::GameObject& go = w->CreateObject("Button");
  auto& button = go.AddComponent<platform::Button>();
  go.AddComponent<quizdown::ButtonHaptic>().hapticType = HapticKind::HeavyImpact;
  // There is no input field on this object, so the start and end of editing are called by hand
  // below.
  auto& field = w->CreateObject("Field").AddComponent<quizdown::InputFieldHaptic>();
  // The haptic component finds its button and starts listening during this step, so a click before
  // it might go unheard.
  w.Step();

  button.Click();
  field.OnStartEdit();
  field.OnEndEdit();
  ASSERT_EQ(w.haptics().played().size(), 3u);
  // The button plays the kind set on it, while the field has fixed kinds for the start and the end
  // of editing.
  EXPECT_EQ(w.haptics().played()[0].kind, HapticKind::HeavyImpact);
  EXPECT_EQ(w.haptics().played()[1].kind, HapticKind::LightImpact);
  EXPECT_EQ(w.haptics().played()[2].kind, HapticKind::Success);
  for (const auto& request : w.haptics().played()) EXPECT_FALSE(request.fallbackVibrate);

  w.haptics().ClearPlayed();
  w->haptics().SetEnabled(false);
  button.Click();
  field.OnStartEdit();
  field.OnEndEdit();
  EXPECT_TRUE(w.haptics().played().empty());
}

TEST_F(ControlHaptics, AButtonHapticWithoutAButtonSaysSo) {
  w->CreateObject("Plain").AddComponent<quizdown::ButtonHaptic>();
  // The button is looked for only once the component starts, so the warning needs a frame to
  // appear.
  w.Step();
  EXPECT_TRUE(w.log().Contains(platform::LogLevel::Warning, "ButtonHaptic on 'Plain' has no button to listen to."));
}

TEST_F(ControlHaptics, TheHintCounterStopsAtThree) {
  // Already beyond the limit: the value must be neither raised to 8 nor pulled back to 3.
  w.prefs().SetInt("Tutorial.NameChange", 7);
  platform::GameObject& go = w->CreateObject("Hint");
  go.AddComponent<platform::VisibilityGroup>().Hide();
  auto& hint = go.AddComponent<quizdown::NameChangeTutorial>();
  w.Step();
  EXPECT_EQ(go.GetComponent<platform::VisibilityGroup>()->alpha, 0);
  EXPECT_EQ(w.prefs().GetInt("Tutorial.NameChange"), 7);
  // Hiding a hint that is already hidden changes nothing.
  hint.HideForNow();
  EXPECT_EQ(go.GetComponent<platform::VisibilityGroup>()->alpha, 0);
}

}  // namespace
