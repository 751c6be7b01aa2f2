#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace quizdown {

// The menu's view of the chest: how full the rounds played so far have made it. The menu adds no points,
// so it only reads the scene's chest.
class ChestMeter : public platform::Component {
 public:
  platform::Ref<platform::Image> iFill;   // scene data
  platform::Ref<platform::Text> tPercent;  // scene data

  void LateUpdate() override;
};

}  // namespace quizdown
