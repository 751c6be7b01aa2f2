#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Letter animations a run of text can carry; the renderer moves each letter of the run.
enum class TextAnimation { None, Slide, Pend, Bounce, Swing, Wave };

// A stretch of text with one style.
struct RichTextRun {
  std::string text;
  std::optional<float> size;  // from <size=N>; empty means the element's own font size
  TextAnimation animation = TextAnimation::None;

  float SizeOr(float defaultSize) const { return size ? *size : defaultSize; }
  friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Inline markup of authored strings: <size=N>...</size> (N > 0, in canvas units, or world units for world
// text) and the animations <slide>, <pend>, <bounce>, <swing>, <wave>, each closed by </name>. Tags nest;
// the innermost open size and animation apply. A tag left open runs to the end. Anything else in angle
// brackets, and a closing tag with nothing open to close, stays as text. Tag names ignore case.
// Adjacent runs of the same style are merged; empty runs are dropped.
std::vector<RichTextRun> ParseRichText(const std::string& text);
// The text a player reads: ParseRichText's runs joined.
std::string StripRichText(const std::string& text);

}  // namespace platform
