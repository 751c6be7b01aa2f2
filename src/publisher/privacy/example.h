#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace quizdown {

// A sample screen of the tracking prompt: declares three ad-network identifiers and shows the last
// answer it received.
class Example : public platform::Component {
 public:
  platform::Ref<platform::Text> attStatus;

  void Awake() override;
  void ShowPopup();
};

}  // namespace quizdown
