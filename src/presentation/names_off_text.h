#pragma once
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/world_text.h"

namespace quizdown {

// The screen rect (pixels) a world text covers as the main camera shows it now, from its lines and its
// size; false when it is behind the camera.
bool WorldTextScreenRect(const platform::WorldText& text, platform::Vec2* min, platform::Vec2* max);

// Keeps the contestants' name labels off texts the player has to read (a question floating over the
// field): every frame a name label that would lie over one of them on screen is hidden, and shown again
// once it is clear.
class NamesOffText : public platform::Component {
 public:
  std::vector<platform::Ref<platform::WorldText>> keepClear;

  void LateUpdate() override;

 private:
  std::vector<platform::Ref<platform::WorldText>> names_;  // gathered on the first frame
  bool gathered_ = false;
  std::vector<std::pair<platform::Vec2, platform::Vec2>> clear_;  // this frame's screen rects to keep clear, room kept
};

}  // namespace quizdown
