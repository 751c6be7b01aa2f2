#pragma once
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/world_text.h"

namespace quizdown {

// The screen rect (pixels) a world text covers as the main camera shows it now, from its lines and its
// size with every scale it is drawn at (its objects', the player's text size, its shown scale) and its
// shown shift, with `room` lines more at each side; false when it is behind the camera.
bool WorldTextScreenRect(const platform::WorldText& text, platform::Vec2* min, platform::Vec2* max, float room = 0);
// Lines kept clear round a text that must be read: its letters' outline and a breath of air.
inline constexpr float kRoomToRead = 0.5f;

// The largest a name label is shown, canvas units of line height (the player's larger by its own factor):
// a name close to the camera (the finish camera's) is drawn no larger.
inline constexpr float kLargestNameHeight = 56;

using ScreenRects = std::vector<std::pair<platform::Vec2, platform::Vec2>>;  // pixels, low and high corners

// Adds the round display's bands, `top` and `bottom` canvas units at the screen's edges (the safe area's
// added), as screen rects running on past the edges: a name leaving the screen crosses them on its way.
void AddRoundDisplayBands(platform::World& world, float top, float bottom, ScreenRects& out);

// Adds the drawn rects of those of `panels` that are shown (the end panel), as screen rects.
void AddShownPanels(const std::vector<platform::Ref<platform::UiRect>>& panels, ScreenRects& out);

// Keeps name labels readable and from piling up. Each is shown no larger than kLargestNameHeight and,
// when the screen's side (its safe area) would cut it, slid inside while the point above its owner is on
// screen, else hidden; then it is shown unless it would lie over one of `clear` or over a name kept before
// it, the player's first (it gives way only to `clear`), then nearer ones first; the others are hidden
// until they are clear again. `order` and `kept` are room kept between frames.
void ShowUncrowdedNames(const std::vector<platform::Ref<platform::WorldText>>& names, const ScreenRects& clear,
                        std::vector<std::pair<float, platform::WorldText*>>& order, ScreenRects& kept);

// Keeps the contestants' name labels off texts the player has to read (a question floating over the
// field) and off the round display's bands, and from piling up on each other (ShowUncrowdedNames).
class NamesOffText : public platform::Component {
 public:
  std::vector<platform::Ref<platform::WorldText>> keepClear;
  std::vector<platform::Ref<platform::UiRect>> keepClearOfPanels;  // while shown (the end panel)
  // Canvas units at the top and bottom of the screen the round display takes (the safe area's added).
  float hudTop = 0, hudBottom = 0;

  void CameraPlaced() override;

 private:
  std::vector<platform::Ref<platform::WorldText>> names_;  // gathered on the first frame
  bool gathered_ = false;
  ScreenRects clear_, kept_;  // this frame's screen rects, room kept
  std::vector<std::pair<float, platform::WorldText*>> order_;
};

}  // namespace quizdown
