#pragma once
#include <string>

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

// The settings screen: haptic feedback on or off, stored and handed to the haptics switch.
class SettingsPanel : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Image> iBtnHaptic;
  platform::Ref<platform::Image> iHapticIcon;
  platform::Ref<platform::Text> tBtnHaptic;
  std::string spOn;
  std::string spOff;
  // The icon's drawing for each state (empty: the icon keeps its own and only dims when off).
  std::string spIconOn;
  std::string spIconOff;
  bool muteHaptic = false;
  platform::Ref<platform::VisibilityGroup> canvasGroup;  // on this object, found on the first frame
  // The toggle's tint in each state, so the two looks differ also where the sprites are plain.
  platform::Color cOn = platform::Color::Rgb(0x2EB872);
  platform::Color cOff = platform::Color::Rgb(0x8A93A6);

  static constexpr IntPrefKey ppMuteHaptic = PrefKeys::ppMuteHaptic;
  static constexpr float mutedIconAlpha = 0.2f;

  void Start() override;

  // Puts the stored haptics switch in force; with none stored the switch stays as it is (on).
  static void ApplyStoredSwitch(platform::World& world);

  void Show();
  void Hide();
  void HapticButtonPressed();

  void InitPrefs();
  void LoadPrefs();
  void SavePrefs();
  void UpdateUI();

 private:
  platform::VisibilityGroup* Group();
};

}  // namespace quizdown
