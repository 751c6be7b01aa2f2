#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rich_text.h"

namespace platform {

enum class TextAlignment {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
};
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
HorizontalAlignment HorizontalOf(TextAlignment alignment);
VerticalAlignment VerticalOf(TextAlignment alignment);

// A label laid out in its object's UiRect. Authored strings may carry rich-text tags (see rich_text.h);
// anything a player typed goes in through SetPlainText so its angle brackets show as typed.
class Text : public Component {
 public:
  std::string text;  // UTF-8
  Color color;
  float fontSize = 48;  // canvas units
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool wordWrap = true;
  bool richText = true;
  bool raycastTarget = false;  // labels let presses through to what is under them unless asked
  // Read in time while playing (a question, its answers, the clock): the layout check holds it to the
  // smallest size, the safe area and nothing drawn over it.
  bool mustRead = false;

  // Shows `s` literally: tags in it are not interpreted. Both setters copy into the text kept, so a
  // caption set every frame allocates only when it outgrows the room the text already has.
  void SetPlainText(std::string_view s);
  // Shows `s` with its tags interpreted.
  void SetRichText(std::string_view s);

  // What the renderer draws: the parsed runs, or the whole string as one run when rich text is off.
  std::vector<RichTextRun> Runs() const;
  // The text as read, without tags.
  std::string PlainText() const;
};

}  // namespace platform
