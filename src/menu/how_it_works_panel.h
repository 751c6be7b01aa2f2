#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
class VisibilityGroup;
}  // namespace platform

namespace quizdown {

// The How-it-works page of the menu: fills its text from the live tables each time it opens.
class HowItWorksPanel : public platform::Component {
 public:
  platform::Ref<platform::Text> tBody;  // scene data

  void Show();
  void Hide();

 private:
  platform::VisibilityGroup* Group();
};

}  // namespace quizdown
