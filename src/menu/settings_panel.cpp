/*
 * Keeps one switch, muteHaptic, in step with the stored preference, the haptics service and the
 * look of the button. A press flips the flag first, and the service, the store and the interface
 * are then each set from it. The flag is the inverse of the service's switch, hence the negations.
 */
#include "menu/settings_panel.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {

void SettingsPanel::Start() {
  Group();
  if (HasPref(world().prefs(), ppMuteHaptic))
    LoadPrefs();
  else
    InitPrefs();  // the switch stays as it is (on) and the button keeps its authored on look
}

// Looked up on demand, so Show and Hide also work before Start has run.
platform::VisibilityGroup* SettingsPanel::Group() {
  if (!canvasGroup) canvasGroup = gameObject().GetComponent<platform::VisibilityGroup>();
  return canvasGroup.Get();
}

// Storing a value here makes the next visit take the LoadPrefs path.
void SettingsPanel::InitPrefs() {
  muteHaptic = false;
  SavePrefs();
}

void SettingsPanel::LoadPrefs() {
  const int stored = ReadPref(world().prefs(), ppMuteHaptic, 0);
  // Only 1 mutes; 0 or another stored number leaves haptics on.
  muteHaptic = stored == 1;
  world().haptics().SetEnabled(!muteHaptic);
  UpdateUI();
}

// Needs no panel and writes nothing, so the choice can be applied where the settings screen does
// not exist.
void SettingsPanel::ApplyStoredSwitch(platform::World& world) {
  if (HasPref(world.prefs(), ppMuteHaptic)) world.haptics().SetEnabled(ReadPref(world.prefs(), ppMuteHaptic, 0) != 1);
}

void SettingsPanel::SavePrefs() { WritePref(world().prefs(), ppMuteHaptic, muteHaptic ? 1 : 0); }

void SettingsPanel::HapticButtonPressed() {
  muteHaptic = !muteHaptic;
  world().haptics().SetEnabled(!muteHaptic);
  SavePrefs();
  UpdateUI();
}

void SettingsPanel::UpdateUI() {
  if (iBtnHaptic) {
    iBtnHaptic->sprite = muteHaptic ? spOff : spOn;
    iBtnHaptic->color = muteHaptic ? cOff : cOn;
  }
  if (tBtnHaptic) tBtnHaptic->SetPlainText(muteHaptic ? "HAPTICS OFF" : "HAPTICS ON");
  if (iHapticIcon) {
    iHapticIcon->color = platform::Color{1, 1, 1, muteHaptic ? mutedIconAlpha : 1.0f};
    const std::string& drawing = muteHaptic ? spIconOff : spIconOn;
    // With only one drawing supplied, the icon would keep that one after switching back, so give
    // both or neither.
    if (!drawing.empty()) iHapticIcon->sprite = drawing;
  }
}

void SettingsPanel::Show() {
  if (auto* group = Group()) group->Show();
}

void SettingsPanel::Hide() {
  if (auto* group = Group()) group->Hide();
}

}  // namespace quizdown
