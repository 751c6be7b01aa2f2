#pragma once
#include "platform/component.h"

namespace quizdown {

// A hint that has done its work once the player acts: at the first press or typed letter while it
// shows (in play, not while game time stands still), it fades out for good, so it never stands over
// the feedback and the contestants that the action brings. Fades the visibility group on its object.
class FadeOnceActed : public platform::Component {
 public:
  float fadeSeconds = 0.35f;  // real seconds

  void Update() override;
  bool acted() const { return acted_; }

 private:
  bool acted_ = false;
};

}  // namespace quizdown
