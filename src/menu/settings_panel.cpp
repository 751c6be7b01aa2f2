/*
 * Keeps three things in step for each switch: the stored value, the haptics or sound service, and
 * the toggle's look. Start reads the stored values into the switches, and SwitchPressed carries a
 * flip the other way into the service and the store. ApplyStoredSwitch does the service part alone
 * and is static, so it works without a panel. The stored keys mean muted, so their value is the
 * inverse of the on flag passed to PutInForce.
 */
#include "menu/settings_panel.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"

namespace quizdown {
namespace {

// ApplyStoredSwitch walks this list, so a new Setting must be added here to be applied without a
// panel.
constexpr Setting kSettings[] = {Setting::Haptics, Setting::Sound, Setting::Music};

// Puts a switch in force: the player's own flip, or what is stored (which a run's override outlasts).
void PutInForce(platform::World& world, Setting setting, bool on, bool flippedByThePlayer) {
  switch (setting) {
    case Setting::Haptics: world.haptics().SetEnabled(on); return;
    case Setting::Sound:
    case Setting::Music: {
      // Sound and music share one path and differ only in the bus.
      const auto bus = setting == Setting::Sound ? platform::SoundBus::Effects : platform::SoundBus::Music;
      if (flippedByThePlayer)
        world.sound().SetEnabled(bus, on);
      else
        world.sound().ApplyStored(bus, on);
      return;
    }
  }
}

}  // namespace

const IntPrefKey& SettingsPanel::KeyOf(Setting setting) {
  switch (setting) {
    case Setting::Sound: return PrefKeys::ppMuteSound;
    case Setting::Music: return PrefKeys::ppMuteMusic;
    // Leaves the switch for the shared return below, so the function returns a key on every path.
    case Setting::Haptics: break;
  }
  return PrefKeys::ppMuteHaptic;
}

void SettingsPanel::Start() {
  // Called for its side effect: it fills canvasGroup.
  Group();
  for (SettingsSwitch& s : switches) {
    const IntPrefKey& key = KeyOf(s.setting);
    if (HasPref(world().prefs(), key)) {
      s.off = ReadPref(world().prefs(), key, 0) == 1;
      // Passing false marks this as a stored value rather than a flip by the player.
      PutInForce(world(), s.setting, !s.off, false);
      UpdateUI(s);
    } else {
      // A first run stores on; the switch stays as it is and the toggle keeps its authored on look.
      s.off = false;
      // From the next start on the key exists, and the branch above runs instead.
      WritePref(world().prefs(), key, 0);
    }
  }
}

platform::VisibilityGroup* SettingsPanel::Group() {
  // Looked up on demand, so Show and Hide also work before Start has run.
  if (!canvasGroup) canvasGroup = gameObject().GetComponent<platform::VisibilityGroup>();
  return canvasGroup.Get();
}

void SettingsPanel::ApplyStoredSwitch(platform::World& world) {
  for (Setting setting : kSettings)
    if (HasPref(world.prefs(), KeyOf(setting)))
      PutInForce(world, setting, ReadPref(world.prefs(), KeyOf(setting), 0) != 1, false);
}

SettingsSwitch* SettingsPanel::Find(Setting setting) {
  for (SettingsSwitch& s : switches)
    if (s.setting == setting) return &s;
  return nullptr;
}

bool SettingsPanel::IsOff(Setting setting) const {
  for (const SettingsSwitch& s : switches)
    if (s.setting == setting) return s.off;
  // A setting without a switch on this panel reports on.
  return false;
}

void SettingsPanel::SwitchPressed(Setting setting) {
  SettingsSwitch* s = Find(setting);
  if (!s) return;
  // Flipped first, because the service, the store and the look below all take the new state.
  s->off = !s->off;
  PutInForce(world(), setting, !s->off, true);
  WritePref(world().prefs(), KeyOf(setting), s->off ? 1 : 0);
  UpdateUI(*s);
}

void SettingsPanel::UpdateUI(SettingsSwitch& s) {
  if (s.iBtn) {
    s.iBtn->sprite = s.off ? spOff : spOn;
    s.iBtn->color = s.off ? cOff : cOn;
  }
  if (s.tBtn) s.tBtn->SetPlainText(s.label + (s.off ? " OFF" : " ON"));
  if (s.iIcon) {
    // White with lowered alpha dims the icon without tinting it.
    s.iIcon->color = platform::Color{1, 1, 1, s.off ? mutedIconAlpha : 1.0f};
    const std::string& drawing = s.off ? s.spIconOff : s.spIconOn;
    if (!drawing.empty()) s.iIcon->sprite = drawing;
  }
}

void SettingsPanel::Show() {
  if (auto* group = Group()) group->Show();
}

void SettingsPanel::Hide() {
  if (auto* group = Group()) group->Hide();
}

}  // namespace quizdown
