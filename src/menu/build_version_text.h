#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace quizdown {

// Puts the build's version on its own label: "v1.2.3".
class BuildVersionText : public platform::Component {
 public:
  platform::Ref<platform::Text> tmp;  // the label on this object, found on the first frame

  void Start() override;
};

}  // namespace quizdown
