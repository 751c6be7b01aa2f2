#pragma once
#include "platform/math.h"
#include "platform/ui/rich_text.h"

namespace render {

// How one letter of an animated run is moved at a moment: offset and scale in units of the font size,
// a turn around the pivot, and its opacity.
struct LetterMotion {
  platform::Vec2 offset{0};  // times the size
  float turnRadians = 0;     // counter-clockwise
  // Where the turn and the scale centre, relative to the letter's centre, times the size.
  platform::Vec2 pivot{0};
  float scale = 1;
  float alpha = 1;
  // The turn applies to the run's whole line segment rather than each letter (swing).
  bool turnsAsWord = false;
};

// The letter animations of rich text: slide (letters slide in one after another when the text appears),
// pend (each letter swings like a pendulum hanging from its top), bounce (letters hop in turn), swing
// (the word rocks about its centre), wave (a wave runs through the letters). `seconds` counts from
// when the text was first shown.
LetterMotion AnimateLetter(platform::TextAnimation animation, int letter, float seconds);

}  // namespace render
