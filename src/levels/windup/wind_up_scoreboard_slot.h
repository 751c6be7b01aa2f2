#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace quizdown {

class WindUpAiController;

// One row of the wind-up scoreboard: a flyer's name, flag and distance, empty until it lands.
class WindUpScoreboardSlot : public platform::Component {
 public:
  platform::Ref<platform::Text> tPlayerName;
  platform::Ref<platform::Text> tDistance;
  platform::Ref<platform::Image> iFlag;
  bool isPosted = false;

  void Start() override;
  // Fills the row for `ai`, or for the player when it is null.
  void PostDistance(float distance, const WindUpAiController* ai);
};

}  // namespace quizdown
