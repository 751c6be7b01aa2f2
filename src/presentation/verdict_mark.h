#pragma once
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace platform {
class Image;
class Text;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// What a judged answer was, told by a tick or a cross and the word beside the colour, so a player who
// cannot tell the two colours apart still reads it. Hidden (its visibility group at nothing) until shown;
// it hides itself after showSeconds of game time (0: it stays until hidden).
class VerdictMark : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::Image> iMark;
  platform::Ref<platform::Text> tWord;
  platform::Color cRight = platform::Color::Rgb(0x2EB872);
  platform::Color cWrong = platform::Color::Rgb(0xE5484D);
  std::string rightWord = "RIGHT!";
  std::string wrongWord = "WRONG!";
  float showSeconds = 1.0f;

  static constexpr const char* kTick = "builtin/tick";
  static constexpr const char* kCross = "builtin/cross";

  void Awake() override;
  void Show(bool right);
  void Hide();
  bool shown();

 private:
  platform::VisibilityGroup& Group();
};

}  // namespace quizdown
