#pragma once
#include "platform/math.h"

namespace platform {
class Image;
class Text;
class UiStyle;
}  // namespace platform

namespace quizdown::look {

// The one look of the game's captions over the 3D view, shared by every scene: white letters in the
// chunky face with a dark rim, and where the caption stands over open sky or a pale track, a soft dark
// backing behind it. The rim alone reads over most things; the backing keeps a caption readable over
// anything (the contrast of white on it is above 4.5 : 1 whatever lies behind).
inline const platform::Color kRimColor = platform::Color::Rgb(0x1B2340);
// The rim grows with the letters: about a tenth of the size, 4..10 canvas units.
float RimWidthFor(float fontSize);
inline const platform::Color kBackingColor = platform::Color::Rgb(0x1B2340, 0.82f);
inline constexpr float kBackingCorner = 40;

// Display-face letters in the text's colour (white for captions) with the dark rim sized for its font;
// the style goes on the text's object.
platform::UiStyle& DressCaption(platform::Text& text);
// A rounded dark backing with a soft shadow, as the image of its own element (the caption goes in a
// child, so the rim and the backing's corners are styled apart).
platform::Image& DressBacking(platform::Image& image);

}  // namespace quizdown::look
