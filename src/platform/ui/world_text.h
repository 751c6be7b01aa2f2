#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace platform {

// Text standing in the 3D world at its object's position (floating scores, name tags). Sizes are in
// world units; tags work as in Text.
class WorldText : public Component {
 public:
  std::string text;  // UTF-8
  Color color;
  float fontSize = 1;  // height of a line in world units
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool richText = true;
  // Turn to face the camera when drawn; otherwise the text lies in the object's x/y plane, reading along
  // its +x and facing along its +z like the objects around it.
  bool faceCamera = true;
  // Read in time while playing, as Text::mustRead.
  bool mustRead = false;
  // Drawn over the whole 3D view, whatever stands nearer the camera (a question floating over the field).
  bool overScene = false;
  // The room it has, width and height in its own units (a door's sign, a dial's spot): a larger text size
  // grows it only as far as this still holds it. 0: as far as the text size says.
  Vec2 growWithin{0};
  // Laid out inside that room whatever the text: lines break at its width (after a hyphen in a word wider
  // than it), and what it still cannot hold is drawn smaller, as large as it holds.
  bool fitWithin = false;
  // Where and how large it is shown this frame, set by what keeps it readable on screen (a name tag kept
  // inside the screen's edges and under a largest size): moved by `shownShift` world units and drawn
  // `shownScale` times its size. Its object stays where it is.
  Vec3 shownShift{0};
  float shownScale = 1;
  // The dark rim of a label with no style of its own, as a share of its size.
  static constexpr float kPlainRimShare = 0.14f;

  void SetPlainText(std::string s) {
    text = std::move(s);
    richText = false;
  }
  std::vector<RichTextRun> Runs() const;
  // Whether an eye at `eye` sees the letters the right way round: always for text that faces the camera;
  // for text fixed in its plane, only from the side it is read from (the -z side, looking along +z).
  // Seen from behind it would read mirrored, so it is not drawn.
  bool ReadableFrom(Vec3 eye) const;
  std::string PlainText() const { return richText ? StripRichText(text) : text; }
};

}  // namespace platform
