#pragma once
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "render/font_metrics.h"

namespace render {

// One character placed: every code point of the text gets one, spaces and line breaks included, so
// the caret can stand before any of them.
struct LaidGlyph {
  char32_t code = 0;
  platform::Vec2 pen{0};  // left end of the glyph on the baseline
  float advance = 0;
  float size = 0;
  platform::TextAnimation animation = platform::TextAnimation::None;
  int run = 0;             // index of its rich-text run
  int letterInRun = 0;     // letters (not spaces) before it in its run
  int line = 0;
};

struct LaidLine {
  float baseline = 0;
  float left = 0, right = 0;  // ends of the visible text (trailing spaces left out)
  float ascent = 0, descent = 0;
  int first = 0, end = 0;     // glyph range
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  // Where the caret stands before character `index` (0..glyphs.size()): a point on the baseline, and
  // the line's ascent and descent for its height.
  platform::Vec2 CaretPosition(size_t index, float* ascent = nullptr, float* descent = nullptr) const;
  // Size and line height of an empty text, for the caret of an empty field.
  float emptyAscent = 0, emptyDescent = 0;
  // What the sizes asked for were multiplied by (above 1 only where the player chose larger text).
  float sizeScale = 1;
  // A word wider than the box had to be broken between letters.
  bool brokeWord = false;
};

struct TextBox {
  platform::Rect rect;
  float fontSize = 48;
  platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter;
  bool wordWrap = true;
  // The player's text size: every size grows by this much, or as far toward it as the box still holds
  // the text (a box of no size holds any); never below the size asked for.
  float grow = 1;
  // Room that grown text must still fit, when the text itself is placed at a point (0: any).
  platform::Vec2 holdWithin{0};
  // Text placed at a point: lines break at this width (0: only at line breaks).
  float wrapWidth = 0;
  // Text its room cannot hold at the size asked for is drawn smaller, as large as the room still holds it.
  bool shrinkToHold = false;
};

// Lays out runs in a box: lines broken at spaces when wrapping (a word longer than the box is broken
// after a hyphen in it, else between letters), at "\n" always; lines aligned in the box and the block placed by the vertical
// alignment. Text that does not fit overflows the box rather than being cut (grown text first gives back
// its growth).
TextLayout LayOutText(const std::vector<platform::RichTextRun>& runs, const TextBox& box, const FontMetrics& font);

}  // namespace render
