#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace quizdown {

// A caption's backing shows only while its caption does: when the caption is put away (its object
// switched off, as the round display does with its round caption) or left empty, no bare dark pill
// stays on screen.
class CaptionBacking : public platform::Component {
 public:
  platform::Ref<platform::Image> backing;
  platform::Ref<platform::Text> caption;

  void LateUpdate() override;
};

}  // namespace quizdown
