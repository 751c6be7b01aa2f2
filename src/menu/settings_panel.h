#pragma once
#include <string>
#include <vector>

#include "state/dip.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Image;
class Text;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// What a switch of the settings panel turns on and off.
enum class Setting { Haptics, Sound, Music };

// One switch of the panel: its stored key (1 is off, anything else on), its toggle and how it looks.
struct SettingsSwitch {
  Setting setting = Setting::Haptics;
  std::string label;  // "HAPTICS": the caption reads "HAPTICS ON" or "HAPTICS OFF"
  // The icon's drawing for each state (empty: the icon keeps its own and only dims when off).
  std::string spIconOn;
  std::string spIconOff;
  platform::Ref<platform::Image> iBtn;
  platform::Ref<platform::Image> iIcon;
  platform::Ref<platform::Text> tBtn;
  bool off = false;
};

// The settings screen: a column of switches (haptics, sound effects, music), each stored and put in force.
class SettingsPanel : public platform::Component {
 public:
  // Scene data.
  std::vector<SettingsSwitch> switches;
  std::string spOn;
  std::string spOff;
  platform::Ref<platform::VisibilityGroup> canvasGroup;  // on this object, found on the first frame
  // The toggle's tint in each state, so the two looks differ also where the sprites are plain.
  platform::Color cOn = platform::Color::Rgb(0x2EB872);
  platform::Color cOff = platform::Color::Rgb(0x8A93A6);

  static constexpr float mutedIconAlpha = 0.2f;

  static const IntPrefKey& KeyOf(Setting setting);

  void Start() override;

  // Puts every stored switch in force; a switch with nothing stored stays as it is (on). A switch the
  // run's command line set keeps that setting.
  static void ApplyStoredSwitch(platform::World& world);

  void Show();
  void Hide();
  // The player flips the switch.
  void SwitchPressed(Setting setting);
  bool IsOff(Setting setting) const;

 private:
  SettingsSwitch* Find(Setting setting);
  void UpdateUI(SettingsSwitch& s);
  platform::VisibilityGroup* Group();
};

}  // namespace quizdown
