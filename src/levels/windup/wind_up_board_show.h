#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace quizdown {

// The board's show and hide: its texts grow in while the animation flag "show" is set and shrink away
// when it is cleared.
class WindUpBoardShow : public platform::Component {
 public:
  static constexpr float popSeconds = 0.25f;

  platform::Ref<platform::Animator> animator;
  std::vector<platform::Ref<platform::Transform>> parts;

  void Start() override;
  void Update() override;

 private:
  float shown_ = 0;  // 0 hidden .. 1 shown
};

}  // namespace quizdown
