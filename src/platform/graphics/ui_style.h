#pragma once
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// How the Image or Text on the same object is dressed: rounded corners, a soft shadow, an outline, a
// vertical shade, and which face text is set in. Sizes are canvas units.
class UiStyle : public Component {
 public:
  enum class Font {
    Auto,     // the display face from kDisplayFromSize up, the body face below
    Display,  // chunky and rounded: captions and buttons
    Body,     // plain rounded: longer text
    Legible,  // letters that never read as each other (G and C, O, 0 and Q, I, 1 and l): questions, answers
  };
  static constexpr float kDisplayFromSize = 60;

  float cornerRadius = 0;
  // A blurred copy drawn under the element (0: none).
  float shadowBlur = 0;
  Vec2 shadowOffset{0, -10};
  Color shadowColor{0.05f, 0.08f, 0.2f, 0.35f};
  // Text: a rim around the letters. Images: a border inside the edge.
  float outlineWidth = 0;
  Color outlineColor = Color::Rgb(0x1B2340);
  // Images: the bottom edge this much darker than the top (0..1), for a raised, toy-like look.
  float shade = 0;
  Font font = Font::Auto;
};

}  // namespace platform
