#include "render/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/debug_overlay.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"
#include "render/text_geometry.h"

namespace render {

using platform::Color;
using platform::Rect;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kDebugLineFill = 0.8f;   // of a debug line's height its letters take
constexpr float kDebugOutline = 0.12f;  // of the letters' size: a dark rim, readable on any scene

Color Scaled(Color c, float rgb, float alpha = 1) { return {c.r * rgb, c.g * rgb, c.b * rgb, c.a * alpha}; }

// The rect a sprite of that pixel size fills when it keeps its proportions, centred in `rect`.
Rect Fitted(const Rect& rect, Vec2 pixels) {
  // An empty sprite or rect has no proportions to keep; returning early also avoids dividing by
  // zero.
  if (pixels.x <= 0 || pixels.y <= 0 || rect.width() <= 0 || rect.height() <= 0) return rect;
  // The tighter side decides: a 50 by 50 sprite in a 200 by 100 rect gets min(4, 2) = 2 and fills
  // 100 by 100.
  const float scale = std::min(rect.width() / pixels.x, rect.height() / pixels.y);
  const Vec2 size = pixels * scale;
  const Vec2 c = rect.center();
  return {c - size * 0.5f, c + size * 0.5f};
}

Quad PieceOf(const Quad& whole, const Rect& rect, const Rect& piece) {
  return QuadPiece(whole, (piece.min - rect.min) / rect.size(), (piece.max - rect.min) / rect.size());
}

// At most three rects that do not overlap, kept without allocating: a frame draws many.
struct Rects {
  Rect parts[3];
  size_t count = 0;
  const Rect* begin() const { return parts; }
  const Rect* end() const { return parts + count; }
  bool empty() const { return count == 0; }
};

// The pieces of `whole`, drawn over `rect`, that lie outside all of `holes`: band by band up the rect,
// what the holes spanning the band leave of it.
void AddPiecesOutside(const Quad& whole, const Rect& rect, const Rects& holes, std::vector<Quad>& out) {
  Rects inside;  // the holes as far as they lie in the rect, left to right
  for (const Rect& h : holes) {
    const Rect c{glm::max(h.min, rect.min), glm::min(h.max, rect.max)};
    if (c.width() <= 0 || c.height() <= 0) continue;
    size_t at = inside.count++;
    for (; at > 0 && inside.parts[at - 1].min.x > c.min.x; --at) inside.parts[at] = inside.parts[at - 1];
    inside.parts[at] = c;
  }
  float cuts[2 + 2 * std::size(Rects{}.parts)] = {rect.min.y, rect.max.y};
  size_t cutCount = 2;
  for (const Rect& h : inside) {
    cuts[cutCount++] = h.min.y;
    cuts[cutCount++] = h.max.y;
  }
  std::sort(cuts, cuts + cutCount);
  cutCount = static_cast<size_t>(std::unique(cuts, cuts + cutCount) - cuts);
  for (size_t k = 0; k + 1 < cutCount; ++k) {
    const float low = cuts[k], high = cuts[k + 1];
    Rects spanning;
    for (const Rect& h : inside)
      if (h.min.y <= low && h.max.y >= high) spanning.parts[spanning.count++] = h;
    float x = rect.min.x;
    auto add = [&](float to) {
      if (to > x) out.push_back(PieceOf(whole, rect, {{x, low}, {to, high}}));
    };
    for (const Rect& h : spanning) {
      add(h.min.x);
      x = std::max(x, h.max.x);
    }
    add(rect.max.x);
  }
}

// Where a plain panel over `rect` is its colour alone: more than `edge` inside its sides and clear of its
// corners, `corner` square; none when the panel is too small to have such a middle.
Rects PlainMiddle(const Rect& rect, float corner, float edge) {
  Rects middle;
  if (rect.width() <= 2 * corner || rect.height() <= 2 * corner) return middle;
  const float x0 = rect.min.x, y0 = rect.min.y, x1 = rect.max.x, y1 = rect.max.y;
  const float xa = x0 + corner, xb = x1 - corner, ya = y0 + corner, yb = y1 - corner;
  for (const Rect& r : {Rect{{xa, y0 + edge}, {xb, y1 - edge}}, Rect{{x0 + edge, ya}, {xa, yb}}, Rect{{xb, ya}, {x1 - edge, yb}}})
    if (r.width() > 0 && r.height() > 0) middle.parts[middle.count++] = r;
  return middle;
}

}  // namespace

// Corners run bottom left, bottom right, top right, top left, which is why the first two take the
// bottom colour. Only the position goes through the matrix; local coordinates and half sizes stay
// in the rect's own units. Callers that need rounding or another mode change the vertices
// afterwards.
Quad RectQuad(const Rect& rect, const glm::mat3& matrix, Vec2 uvMin, Vec2 uvMax, Color bottom, Color top) {
  const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  const Vec2 centre = rect.center(), half = rect.size() * 0.5f;
  Quad q;
  for (int k = 0; k < 4; ++k) {
    QuadVertex& v = q[static_cast<size_t>(k)];
    const Vec3 p = matrix * Vec3(corners[k], 1);
    v.x = p.x;
    v.y = p.y;
    v.u = uv[k].x;
    v.v = uv[k].y;
    v.localX = corners[k].x - centre.x;
    v.localY = corners[k].y - centre.y;
    v.halfWidth = half.x;
    v.halfHeight = half.y;
    v.radius = 0;
    SetColor(v.color, k < 2 ? bottom : top);
  }
  return q;
}

FontFace UiGeometry::FaceFor(const platform::UiStyle* style, float fontSize) {
  const auto font = style ? style->font : platform::UiStyle::Font::Auto;
  if (font == platform::UiStyle::Font::Auto)
    return fontSize >= platform::UiStyle::kDisplayFromSize ? FontFace::Display : FontFace::Body;
  return FaceOf(font);
}

void UiGeometry::Build(platform::World& world, double realSeconds, std::vector<Quad>& out, std::vector<Quad>* occluders) {
  frame_ = world.time().frameCount;
  textGrow_ = world.ui().textScale;
  unitsPerPixel_ = 1 / std::max(platform::CanvasScale(world), 1e-6f);
  caretNow_ = realSeconds;
  caretText_ = nullptr;
  if (platform::InputField* field = world.ui().focusedField()) {
    if (field != focusedField_ || field->text() != focusedText_) caretSince_ = realSeconds;  // solid while typing
    focusedField_ = field;
    focusedText_ = field->text();
    if (platform::Text* label = field->textComponent.Get()) {
      caretText_ = &label->gameObject();
      caretIndex_ = field->caretPosition();
      caretShift_ = 0;
      caretColor_ = label->color;
      const platform::Text* placeholder = field->placeholderComponent.Get();
      if (field->text().empty() && placeholder && placeholder->enabled() &&
          placeholder->gameObject().activeInHierarchy() && !placeholder->text.empty()) {
        caretText_ = &placeholder->gameObject();
        caretIndex_ = 0;
        caretShift_ = -kCaretGap;
      }
    }
  } else {
    focusedField_ = nullptr;
  }

  covers_.clear();
  coversCanvas_ = false;
  canvas_ = {Vec2(0), platform::CanvasSize(world)};
  const size_t start = out.size();
  for (const auto& item : world.ui().DrawList()) {
    if (item.alpha <= 0.002f) continue;
    const platform::UiStyle* style = item.object->GetComponent<platform::UiStyle>();
    if (const auto* image = item.object->GetComponent<platform::Image>(); image && image->enabled()) {
      // Press and disabled feedback of the element operated: darker while pressed; grey and faded while
      // it cannot be operated, so it never looks like a button to press.
      Color color = image->color.WithAlpha(image->color.a * item.alpha);
      if (const auto* selectable = item.object->GetComponent<platform::Selectable>(); selectable && selectable->enabled()) {
        const auto* button = dynamic_cast<const platform::Button*>(selectable);
        if (!selectable->IsInteractable()) {
          color = Greyed(color);
        } else if (button && button->isPressed()) {
          color = {color.r * 0.86f, color.g * 0.86f, color.b * 0.86f, color.a};
        }
      }
      const size_t first = out.size();
      AddImage(item, *image, style, color, out, occluders);
      if (drawn && out.size() > first) {
        DrawnElement& e = drawn->Add(DrawnKind::Panel, item.object, item.object->name());
        e.box = CanvasBounds(out, first, out.size());
        e.alpha = item.alpha * image->color.a;
      }
    }
    if (const auto* text = item.object->GetComponent<platform::Text>(); text && text->enabled())
      AddText(item, *text, style, realSeconds, frame_, out);
    if (drawn) ListButton(item);
  }

  // Leave out what an opaque panel drawn later hides entirely (a menu under a full-screen panel, say).
  if (!covers_.empty()) {
    size_t kept = start;
    for (size_t i = start; i < out.size(); ++i) {
      Rect box{Vec2(1e30f), Vec2(-1e30f)};
      for (const QuadVertex& v : out[i]) {
        box.min = glm::min(box.min, Vec2(v.x, v.y));
        box.max = glm::max(box.max, Vec2(v.x, v.y));
      }
      bool hidden = false;
      for (const Cover& c : covers_)
        if (c.above > i && c.rect.Contains(box.min) && c.rect.Contains(box.max)) {
          hidden = true;
          break;
        }
      if (!hidden) out[kept++] = out[i];
    }
    out.resize(kept);
  }
  AddDebugOverlay(world, out);
  shown_.Prune(frame_);
}

// Overlay lines are given in screen pixels, so they are converted to canvas units and then take
// the same layout and letter path as other text.
void UiGeometry::AddDebugOverlay(platform::World& world, std::vector<Quad>& out) {
  const platform::DebugOverlay& overlay = world.debugOverlay();
  if (!overlay.shown || overlay.lines().empty()) return;
  const float scale = platform::CanvasScale(world);
  const float canvasTop = platform::CanvasSize(world).y;
  TextPaint paint;
  paint.color = Color::Rgb(0xFFFFFF);
  paint.outlineColor = Color::Rgb(0x000000);
  for (const platform::DebugOverlay::Line& line : overlay.lines()) {
    // Pixels down from the top left to canvas units up from the bottom left.
    const Vec2 size = line.size / scale;
    // With a scale of 2 and a canvas 540 high, a line at 100 pixels with a height of 40 spans 470
    // to 490: 540 - 50 - 20, then 20 up.
    const Vec2 min{line.position.x / scale, canvasTop - line.position.y / scale - size.y};
    TextBox box;
    box.rect = {min, min + size};
    box.fontSize = size.y * kDebugLineFill;
    box.alignment = platform::TextAlignment::MiddleLeft;
    box.wordWrap = false;
    paint.outlineWidth = box.fontSize * kDebugOutline;
    platform::RichTextRun run;
    run.text = line.text;
    const TextLayout layout = LayOutText({run}, box, glyphs_.Metrics(FontFace::Body));
    AddTextQuads(layout, glyphs_, paint, 0, [](Vec2 p) { return Vec3(p, 1); }, out);
  }
}

Color UiGeometry::Greyed(Color c) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  auto toGrey = [grey](float channel) { return (channel + (grey - channel) * 0.85f) * 0.8f; };
  return {toGrey(c.r), toGrey(c.g), toGrey(c.b), c.a * 0.6f};
}

void UiGeometry::AddImage(const platform::UiSystem::DrawItem& item, const platform::Image& image, const platform::UiStyle* style,
                          Color color, std::vector<Quad>& out, std::vector<Quad>* occluders) {
  // How far groups and feedback faded the image: its shadow and rim fade alike.
  const float fade = image.color.a > 0 ? color.a / image.color.a : 0;
  if (color.a <= 0.002f) return;
  SpriteInfo sprite = image.sprite.empty() ? sprites_.White() : sprites_.Sprite(image.sprite);
  const bool pictured = sprite.found && !image.sprite.empty();
  if (!sprite.found) sprite = sprites_.White();
  Rect rect = item.rect;
  if (image.preserveAspect && !image.sprite.empty()) rect = Fitted(rect, sprite.pixelSize);

  // Fills from the left or the bottom cut the rect and its picture alike.
  Vec2 uvMin = sprite.uvMin, uvMax = sprite.uvMax;
  float radial = 1;
  const float fill = image.clampedFillAmount();
  switch (image.fillMethod) {
    case platform::Image::FillMethod::None:
      break;
    case platform::Image::FillMethod::Horizontal:
      rect.max.x = rect.min.x + rect.width() * fill;
      uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
      break;
    case platform::Image::FillMethod::Vertical:
      rect.max.y = rect.min.y + rect.height() * fill;
      uvMax.y = uvMin.y + (uvMax.y - uvMin.y) * fill;
      break;
    case platform::Image::FillMethod::Radial:
      radial = fill;
      break;
  }
  if (rect.width() <= 0 || rect.height() <= 0 || radial <= 0) return;

  const float radius = style ? std::min(style->cornerRadius, std::min(rect.width(), rect.height()) * 0.5f) : 0.0f;
  // A plain colour is that colour alone clear of the corners, the border and the soft edge (the shape's
  // distance is smoothed over a pixel or so): only those need the shape's program, the middle is filled
  // by the cheapest one. Most of an interface's pixels are middles of panels.
  const float scale = std::min(glm::length(Vec2(item.matrix[0])), glm::length(Vec2(item.matrix[1])));
  Rects middle;
  if (!pictured && radial >= 1 && scale > 0) {
    const float edge = (style ? std::max(style->outlineWidth, 0.0f) : 0.0f) + kEdgePixels * unitsPerPixel_ / scale;
    middle = PlainMiddle(rect, radius + edge, edge);
  }
  if (style && style->shadowBlur > 0 && style->shadowColor.a > 0) {
    // The blur fades out within its width beyond the edge.
    const float grow = style->shadowBlur;
    const Rect outer{rect.min + style->shadowOffset - Vec2(grow), rect.max + style->shadowOffset + Vec2(grow)};
    const Color sc = style->shadowColor.WithAlpha(style->shadowColor.a * color.a);
    Quad shadow = RectQuad(outer, item.matrix, sprites_.White().uvMin, sprites_.White().uvMax, sc, sc);
    for (QuadVertex& v : shadow) {
      v.halfWidth = rect.width() * 0.5f;
      v.halfHeight = rect.height() * 0.5f;
      v.radius = radius;
      v.soft = style->shadowBlur;
      v.mode = static_cast<float>(QuadMode::Shadow);
    }
    // Under the middle of a plain opaque panel nothing of its shadow shows: leave it out.
    const bool opaque = color.a >= 0.999f && image.fillMethod == platform::Image::FillMethod::None && image.sprite.empty();
    if (opaque && !middle.empty()) {
      AddPiecesOutside(shadow, outer, middle, out);
    } else {
      out.push_back(shadow);
    }
  }
  if (occluders && color.a >= 0.999f && image.sprite.empty() && image.fillMethod == platform::Image::FillMethod::None) {
    const float inset = std::max(radius, kOccluderInset);
    const Rect inner{rect.min + Vec2(inset), rect.max - Vec2(inset)};
    if (inner.width() > 0 && inner.height() > 0) occluders->push_back(RectQuad(inner, item.matrix, Vec2(0), Vec2(0), color, color));
  }
  const float shade = style ? std::clamp(style->shade, 0.0f, 1.0f) : 0.0f;
  const bool plainOpaque = color.a >= 0.999f && image.sprite.empty() && image.fillMethod == platform::Image::FillMethod::None;
  // Unturned, the inside of an opaque panel (clear of its rounded corners and soft edge) hides what is
  // under it.
  if (plainOpaque && item.matrix[0][1] == 0 && item.matrix[1][0] == 0) {
    const float inset = radius * 0.3f + 2;
    const Vec3 low = item.matrix * Vec3(rect.min + Vec2(inset), 1), high = item.matrix * Vec3(rect.max - Vec2(inset), 1);
    const Rect cover{glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
    if (cover.width() > 0 && cover.height() > 0) covers_.push_back({cover, out.size()});
    const Vec3 drawnLow = item.matrix * Vec3(rect.min, 1), drawnHigh = item.matrix * Vec3(rect.max, 1);
    if (radius <= 0 && drawnLow.x <= canvas_.min.x && drawnLow.y <= canvas_.min.y && drawnHigh.x >= canvas_.max.x &&
        drawnHigh.y >= canvas_.max.y)
      coversCanvas_ = true;
  }
  Quad q = RectQuad(rect, item.matrix, uvMin, uvMax, Scaled(color, 1 - shade), color);
  for (QuadVertex& v : q) {
    v.radius = radius;
    v.param = RadialParam(radial);
    v.mode = static_cast<float>(radial < 1 ? QuadMode::Radial : QuadMode::Shape);
    if (style && style->outlineWidth > 0) {
      v.soft = style->outlineWidth;
      SetColor(v.color2, style->outlineColor.WithAlpha(style->outlineColor.a * fade));
    }
  }
  if (sprite.distanceField) {
    if (radial < 1) {
      for (QuadVertex& v : q) v.soft = kRadialFieldMark;
    } else {
      // Drawn as a letter: an outline of the style becomes the field's rim, in field pixels.
      const float rim = style && style->outlineWidth > 0
                            ? std::min(style->outlineWidth * sprite.pixelSize.y / rect.height(), glyphs_.MaxFieldPixels())
                            : 0.0f;
      UseDistanceField(q);
      for (QuadVertex& v : q) v.param = rim;
    }
  }
  if (middle.empty()) {
    out.push_back(q);
    return;
  }
  AddPiecesOutside(q, rect, middle, out);
  for (const Rect& r : middle) {
    Quad plain = PieceOf(q, rect, r);
    for (QuadVertex& v : plain) v.mode = static_cast<float>(QuadMode::Solid);
    out.push_back(plain);
  }
}

void UiGeometry::ListButton(const platform::UiSystem::DrawItem& item) {
  const auto* selectable = item.object->GetComponent<platform::Selectable>();
  if (!selectable || !selectable->enabled() || !selectable->IsInteractable() || !item.interactable || item.alpha < 0.5f) return;
  DrawnElement& e = drawn->Add(DrawnKind::Button, item.object, item.object->name());
  e.box = CanvasBounds({RectQuad(item.rect, item.matrix, Vec2(0), Vec2(0), Color{}, Color{})}, 0, 1);
  e.alpha = item.alpha;
}

TextLayout UiGeometry::LayOut(const platform::Text& text, const Rect& rect, FontFace face) {
  TextBox box;
  box.rect = rect;
  box.fontSize = text.fontSize;
  box.alignment = text.alignment;
  box.wordWrap = text.wordWrap;
  box.grow = textGrow_;
  return LayOutText(text.Runs(), box, glyphs_.Metrics(face));
}

void UiGeometry::AddText(const platform::UiSystem::DrawItem& item, const platform::Text& text, const platform::UiStyle* style,
                         double now, long frame, std::vector<Quad>& out) {
  const bool withCaret = item.object == caretText_;
  if (text.text.empty() && !withCaret) return;
  const FontFace face = FaceFor(style, text.fontSize);
  const TextLayout layout = LayOut(text, item.rect, face);
  const float seconds = shown_.SecondsShown(item.object, text.text, now, frame);
  const glm::mat3 matrix = item.matrix;
  auto place = [&matrix](Vec2 p) { return matrix * Vec3(p, 1); };

  TextPaint paint;
  paint.face = face;
  paint.color = text.color;
  paint.alpha = item.alpha;
  if (style) {
    paint.outlineWidth = style->outlineWidth;
    paint.outlineColor = style->outlineColor;
    if (style->shadowBlur > 0 && style->shadowColor.a > 0) {
      TextPaint shadow = paint;
      shadow.color = style->shadowColor;
      shadow.outlineColor = style->shadowColor;
      shadow.offset = style->shadowOffset;
      shadow.blur = std::min(style->shadowBlur / text.fontSize * glyphs_.FieldPixelsPerSize(), glyphs_.MaxFieldPixels());
      AddTextQuads(layout, glyphs_, shadow, seconds, place, out);
    }
  }
  const size_t letters = out.size();
  AddTextQuads(layout, glyphs_, paint, seconds, place, out);
  if (drawn && out.size() > letters) {
    DrawnElement& e = drawn->Add(DrawnKind::Text, item.object, item.object->name() + " \"" + Excerpt(text.PlainText()) + "\"");
    e.box = CanvasBounds(out, letters, out.size());
    // The letters' size as drawn: the font size under the element's scale.
    e.scale = glm::length(Vec2(matrix[1]));
    e.textSize = text.fontSize * layout.sizeScale * e.scale;
    e.alpha = item.alpha * text.color.a;
    e.mustRead = text.mustRead;
    e.face = face;
  }

  if (withCaret && std::fmod(caretNow_ - caretSince_, static_cast<double>(kCaretBlinkPeriod)) < kCaretBlinkPeriod * 0.5) {
    float ascent = 0, descent = 0;
    const Vec2 at = layout.CaretPosition(std::min(caretIndex_, layout.glyphs.size()), &ascent, &descent) +
                    Vec2(caretShift_, 0);
    const Rect caret{at + Vec2(-kCaretWidth * 0.5f, -descent * 0.6f), at + Vec2(kCaretWidth * 0.5f, ascent * 0.95f)};
    const Color c = caretColor_.WithAlpha(caretColor_.a * item.alpha);
    Quad q = RectQuad(caret, matrix, sprites_.White().uvMin, sprites_.White().uvMax, c, c);
    for (QuadVertex& v : q) v.radius = kCaretWidth * 0.5f;
    out.push_back(q);
  }
}

}  // namespace render
