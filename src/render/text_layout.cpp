#include "render/text_layout.h"

#include <algorithm>

#include "platform/ui/utf8.h"
#include "render/quote_marks.h"

namespace render {

using platform::HorizontalAlignment;
using platform::Vec2;
using platform::VerticalAlignment;

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0; }

// A share of slack for rounding, so a text laid out exactly at its box's size still counts as held (boxes
// come in canvas units and in world units alike).
constexpr float kFitSlack = 1.002f;
// Tries between the size asked for and the grown size when the grown one does not fit.
constexpr int kFitSteps = 5;
// Text shrunk to its room: never below this share of its size, found to within about a hundredth.
constexpr float kLeastShrink = 0.25f;
constexpr int kShrinkSteps = 7;

TextLayout LayOutAtScale(const std::vector<platform::RichTextRun>& runs, const TextBox& box, const FontMetrics& font,
                         float scale);
// The largest scale between `held` (which the room holds) and `failed` (which it does not), found by
// halving the range.
TextLayout LargestHeld(const std::vector<platform::RichTextRun>& runs, const TextBox& box, const FontMetrics& font,
                       Vec2 room, float held, float failed, TextLayout best, int steps);

bool Holds(const TextLayout& layout, Vec2 room) {
  if (room.x <= 0 && room.y <= 0) return true;
  if (layout.brokeWord) return false;
  float height = 0;
  for (const LaidLine& l : layout.lines) {
    height += l.ascent + l.descent;
    if (room.x > 0 && l.right - l.left > room.x * kFitSlack) return false;
  }
  return room.y <= 0 || height <= room.y * kFitSlack;
}

// The box's own size, or for text placed at a point the room it is given.
Vec2 RoomOf(const TextBox& box) {
  const Vec2 size(box.rect.width(), box.rect.height());
  return size.x > 0 || size.y > 0 ? size : box.holdWithin;
}

}  // namespace

Vec2 TextLayout::CaretPosition(size_t index, float* ascent, float* descent) const {
  auto report = [&](const LaidLine* line) {
    if (ascent) *ascent = line ? line->ascent : emptyAscent;
    if (descent) *descent = line ? line->descent : emptyDescent;
  };
  // LayOutText leaves one aligned line even for empty text, so an empty field's caret follows the
  // alignment; a layout with no lines at all gives the origin.
  if (glyphs.empty()) {
    report(lines.empty() ? nullptr : &lines.front());
    return lines.empty() ? Vec2(0) : Vec2(lines.front().left, lines.front().baseline);
  }
  if (index < glyphs.size()) {
    const LaidGlyph& g = glyphs[index];
    report(&lines[static_cast<size_t>(g.line)]);
    return g.pen;
  }
  const LaidGlyph& last = glyphs.back();
  if (last.code == U'\n' && static_cast<size_t>(last.line + 1) < lines.size()) {
    const LaidLine& next = lines[static_cast<size_t>(last.line + 1)];
    report(&next);
    return {next.left, next.baseline};
  }
  report(&lines[static_cast<size_t>(last.line)]);
  return last.pen + Vec2(last.advance, 0);
}

TextLayout LayOutText(const std::vector<platform::RichTextRun>& runs, const TextBox& box, const FontMetrics& font) {
  const Vec2 room = RoomOf(box);
  if (box.shrinkToHold) {
    TextLayout asked = LayOutAtScale(runs, box, font, 1);
    if (!Holds(asked, room)) {
      TextLayout least = LayOutAtScale(runs, box, font, kLeastShrink);
      if (!Holds(least, room)) return least;
      return LargestHeld(runs, box, font, room, kLeastShrink, 1, std::move(least), kShrinkSteps);
    }
    if (box.grow <= 1) return asked;
  } else if (box.grow <= 1) {
    return LayOutAtScale(runs, box, font, 1);
  }
  TextLayout grown = LayOutAtScale(runs, box, font, box.grow);
  if (Holds(grown, room)) return grown;
  // The largest growth the box holds; none at all if even the size asked for fails.
  TextLayout best = LayOutAtScale(runs, box, font, 1);
  if (!Holds(best, room)) return best;
  return LargestHeld(runs, box, font, room, 1, box.grow, std::move(best), kFitSteps);
}

namespace {

TextLayout LargestHeld(const std::vector<platform::RichTextRun>& runs, const TextBox& box, const FontMetrics& font,
                       Vec2 room, float held, float failed, TextLayout best, int steps) {
  for (int step = 0; step < steps; ++step) {
    const float scale = (held + failed) * 0.5f;
    TextLayout tried = LayOutAtScale(runs, box, font, scale);
    if (Holds(tried, room)) {
      held = scale;
      best = std::move(tried);
    } else {
      failed = scale;
    }
  }
  return best;
}

TextLayout LayOutAtScale(const std::vector<platform::RichTextRun>& runs, const TextBox& box, const FontMetrics& font,
                         float scale) {
  TextLayout out;
  out.sizeScale = scale;
  const float boxSize = box.fontSize * scale;
  // Every character with its style; x positions along an unbroken line first.
  for (size_t r = 0; r < runs.size(); ++r) {
    const float size = runs[r].SizeOr(box.fontSize) * scale;
    int letter = 0;
    for (char32_t c : platform::DecodeUtf8(runs[r].text)) {
      LaidGlyph g;
      g.code = c;
      g.size = size;
      g.animation = runs[r].animation;
      g.run = static_cast<int>(r);
      g.letterInRun = letter;
      if (!IsSpace(c) && c != U'\n') ++letter;
      out.glyphs.push_back(g);
    }
  }
  // Straight quotes are set as the marks they stand for (a face's own straight one may read as an opening
  // quote where an apostrophe is meant), across runs, where the face draws that mark.
  for (size_t i = 0; i < out.glyphs.size(); ++i) {
    const char32_t before = i > 0 ? out.glyphs[i - 1].code : 0;
    const char32_t after = i + 1 < out.glyphs.size() ? out.glyphs[i + 1].code : 0;
    const char32_t mark = QuoteMark(out.glyphs[i].code, before, after);
    if (mark != out.glyphs[i].code && font.Has(mark)) out.glyphs[i].code = mark;
  }
  for (LaidGlyph& g : out.glyphs) g.advance = g.code == U'\n' ? 0.0f : font.Advance(g.code) * g.size;
  for (size_t i = 1; i < out.glyphs.size(); ++i) {
    LaidGlyph& prev = out.glyphs[i - 1];
    if (prev.code != U'\n' && out.glyphs[i].code != U'\n') prev.advance += font.Kerning(prev.code, out.glyphs[i].code) * prev.size;
  }

  // Break into lines: greedy, by words.
  const float maxWidth = box.rect.width() > 0 ? box.rect.width() : box.wrapWidth;
  const bool wrap = box.wordWrap && maxWidth > 0;
  std::vector<int> lineOf(out.glyphs.size(), 0);
  int line = 0;
  float x = 0;
  bool lineHasInk = false;
  size_t i = 0;
  while (i < out.glyphs.size()) {
    const char32_t c = out.glyphs[i].code;
    if (c == U'\n') {
      lineOf[i++] = line++;
      x = 0;
      lineHasInk = false;
      continue;
    }
    if (IsSpace(c)) {
      lineOf[i] = line;
      x += out.glyphs[i++].advance;
      continue;
    }
    size_t end = i;
    float width = 0;
    while (end < out.glyphs.size() && !IsSpace(out.glyphs[end].code) && out.glyphs[end].code != U'\n')
      width += out.glyphs[end++].advance;
    // A word wider than the box goes up to its first hyphen at a time, before it is broken between letters.
    if (wrap && width > maxWidth)
      for (size_t k = i; k + 1 < end; ++k)
        if (out.glyphs[k].code == U'-') {
          width = 0;
          for (size_t piece = i; piece <= k; ++piece) width += out.glyphs[piece].advance;
          end = k + 1;
          break;
        }
    if (wrap && lineHasInk && x + width > maxWidth) {
      ++line;
      x = 0;
      lineHasInk = false;
    }
    for (size_t k = i; k < end; ++k) {
      // A word wider than the whole box breaks between letters.
      if (wrap && lineHasInk && x + out.glyphs[k].advance > maxWidth && width > maxWidth) {
        ++line;
        x = 0;
        out.brokeWord = true;
      }
      lineOf[k] = line;
      x += out.glyphs[k].advance;
      lineHasInk = true;
    }
    i = end;
  }

  // Line metrics and horizontal placement.
  const int lineCount = out.glyphs.empty() ? 1 : line + 1;
  out.lines.resize(static_cast<size_t>(lineCount));
  for (auto& l : out.lines) l.first = -1;
  for (size_t k = 0; k < out.glyphs.size(); ++k) {
    LaidLine& l = out.lines[static_cast<size_t>(lineOf[k])];
    out.glyphs[k].line = lineOf[k];
    if (l.first < 0) l.first = static_cast<int>(k);
    l.end = static_cast<int>(k) + 1;
    l.ascent = std::max(l.ascent, font.Ascent() * out.glyphs[k].size);
    l.descent = std::max(l.descent, (font.Descent() + font.LineGap()) * out.glyphs[k].size);
  }
  out.emptyAscent = font.Ascent() * boxSize;
  out.emptyDescent = (font.Descent() + font.LineGap()) * boxSize;
  float blockHeight = 0;
  for (size_t li = 0; li < out.lines.size(); ++li) {
    LaidLine& l = out.lines[li];
    if (l.first < 0) {  // an empty line (after a break, or no text at all)
      l.first = l.end = li > 0 ? out.lines[li - 1].end : 0;
      l.ascent = out.emptyAscent;
      l.descent = out.emptyDescent;
    }
    blockHeight += l.ascent + l.descent;
  }

  const HorizontalAlignment h = platform::HorizontalOf(box.alignment);
  const VerticalAlignment v = platform::VerticalOf(box.alignment);
  float top = box.rect.max.y;
  if (v == VerticalAlignment::Middle) top = box.rect.center().y + blockHeight * 0.5f;
  if (v == VerticalAlignment::Bottom) top = box.rect.min.y + blockHeight;
  float y = top;
  for (LaidLine& l : out.lines) {
    y -= l.ascent;
    l.baseline = y;
    y -= l.descent;
    // Visible width: trailing spaces and the break do not count.
    float width = 0, visible = 0;
    for (int k = l.first; k < l.end; ++k) {
      const LaidGlyph& g = out.glyphs[static_cast<size_t>(k)];
      width += g.advance;
      if (!IsSpace(g.code) && g.code != U'\n') visible = width;
    }
    float start = box.rect.min.x;
    if (h == HorizontalAlignment::Center) start = box.rect.center().x - visible * 0.5f;
    if (h == HorizontalAlignment::Right) start = box.rect.max.x - visible;
    float pen = start;
    for (int k = l.first; k < l.end; ++k) {
      LaidGlyph& g = out.glyphs[static_cast<size_t>(k)];
      g.pen = Vec2(pen, l.baseline);
      pen += g.advance;
    }
    l.left = start;
    l.right = start + visible;
  }
  return out;
}

}  // namespace

}  // namespace render
