#pragma once
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "state/dip.h"

namespace platform {
class Image;
class Text;
class World;
}  // namespace platform

namespace quizdown {

// The settings panel's calmer-motion switch: no ripple, softer punches and camera changes, small
// confetti. The choice is stored; before there is one the default holds (the browser's own setting on
// the web), and the program's flag overrides both for one run.
class ReducedMotionSwitch : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Image> iButton;
  platform::Ref<platform::Text> tCaption;
  platform::Color cOn = platform::Color::Rgb(0x2EB872);
  platform::Color cOff = platform::Color::Rgb(0x8A93A6);

  static constexpr IntPrefKey ppReducedMotion = PrefKeys::ppReducedMotion;

  void Start() override;
  void Pressed();

  // Puts the setting in force: the run's flag, else the stored choice, else the default.
  static void Apply(platform::World& world);

 private:
  void UpdateUI();
};

}  // namespace quizdown
