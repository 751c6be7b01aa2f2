#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "state/dip.h"

namespace platform {
class Text;
class World;
}  // namespace platform

namespace quizdown {

// The settings panel's text size: normal, large or largest, for every label of the menu and the rounds
// (each as large as its box holds) and the names and answers in the world. The choice is stored; the
// program's flag overrides it for one run.
class TextSizeSwitch : public platform::Component {
 public:
  platform::Ref<platform::Text> tCaption;  // scene data

  static constexpr IntPrefKey ppTextSize = PrefKeys::ppTextSize;
  static constexpr std::array<float, 3> kScales = {1.0f, 1.25f, 1.5f};
  static constexpr std::array<const char*, 3> kNames = {"normal", "large", "largest"};

  void Start() override;
  // Steps to the next size, round to normal after the largest.
  void Pressed();

  // Puts the size in force: the run's flag, else the stored choice, else normal.
  static void Apply(platform::World& world);
  // The size a name ("normal", "large", "largest") stands for; nothing for any other text.
  static std::optional<int> SizeNamed(const std::string& name);

 private:
  void UpdateUI();
  int size_ = 0;
};

}  // namespace quizdown
