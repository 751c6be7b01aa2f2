#pragma once
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace quizdown {

// The placeholder the debug ad network shows instead of an advertisement: a message with a count-down,
// and a hide button that can be pressed once the count-down has run out. Closing reports success.
class DebugAdScreen : public platform::Component {
 public:
  enum class Kind { Interstitial, RewardedVideo };

  platform::Ref<platform::Text> tMessage;
  platform::Ref<platform::Button> bHide;
  std::function<void(bool success)> onClosed;

  void SetUp(Kind kind, float hideTimerSeconds);
  void Update() override;
  Kind kind() const { return kind_; }
  float secondsLeft() const { return left_; }

 private:
  void ShowMessage();
  void Close();

  Kind kind_ = Kind::Interstitial;
  float left_ = 0;  // real seconds until the hide button may be pressed
  int shown_ = -1;   // the whole seconds the message shows
  bool closed_ = false;
};

}  // namespace quizdown
