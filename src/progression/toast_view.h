#pragma once
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "progression/toast.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace quizdown {

// One toast card: grows in, holds, shrinks out on real time, then removes itself.
class ToastView : public platform::Component {
 public:
  platform::Ref<platform::Image> iSprite;
  platform::Ref<platform::Text> tTitle;
  platform::Ref<platform::Text> tBody;
  std::string spQuest;
  std::string spShop;
  std::string spMisc;

  static constexpr float inDur = 0.36f;
  static constexpr float holdDur = 1.96f;
  static constexpr float outDur = 0.84f;
  // From the start of the grow-in to the card's removal; a little past the end of the shrink.
  static constexpr float lifeDur = 3.328f;

  void Start() override;
  void SetToast(const Toast& toast);

 private:
  platform::Routine _Display();
};

}  // namespace quizdown
