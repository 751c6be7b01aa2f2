#pragma once
#include <string>
#include <vector>

#include "platform/graphics/ui_style.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "render/drawn_list.h"
#include "render/glyph_source.h"
#include "render/quad_vertex.h"
#include "render/shown_clock.h"
#include "render/sprite_source.h"
#include "render/text_layout.h"

namespace platform {
class World;
class GameObject;
}

namespace render {

// Turns the interface model into quads in canvas units, bottom first: images (sprite or colour, cut to
// their fill and proportions, rounded and shadowed by their UiStyle; a plain panel's middle as a plain
// fill, so only its edge needs the shape's work), text (laid out in its rect, letters animated by their
// tags), and the blinking caret of the field being typed into. It reads the world
// and never changes it; what it remembers (when a text first showed, when a field was focused) is its
// own, for the animations.
class UiGeometry {
 public:
  static constexpr float kCaretWidth = 5;       // canvas units
  static constexpr float kCaretGap = 14;        // before a placeholder's first letter
  static constexpr float kCaretBlinkPeriod = 1.0f;  // seconds: on for the first half

  UiGeometry(SpriteSource& sprites, GlyphSource& glyphs) : sprites_(sprites), glyphs_(glyphs) {}

  // Every active element of the world's interface; `realSeconds` is the clock the animations use.
  // `occluders` gets the parts of opaque panels that hide the scene behind them entirely.
  void Build(platform::World& world, double realSeconds, std::vector<Quad>& out, std::vector<Quad>* occluders = nullptr);
  // How far inside an opaque panel's edge its occluder stays: full-screen passes may bend the picture
  // by about this much.
  static constexpr float kOccluderInset = 24;
  // How far inside a plain panel's edge (beyond its corners and border) the shape program's smoothing
  // may still reach, in pixels; past it the panel is its colour alone.
  static constexpr float kEdgePixels = 2;
  // Whether the last Build drew an opaque, square-cornered panel over the whole canvas: then nothing of the
  // 3D view shows and it need not be drawn.
  bool coversCanvas() const { return coversCanvas_; }
  // While set, each Build also lists what it draws there (texts, images, buttons), in drawing order.
  DrawnList* drawn = nullptr;

  // The pieces, for the renderer's other users and for tests.
  // A button's colour while it cannot be pressed.
  static platform::Color Greyed(platform::Color color);
  // `color`: the image's own, with the groups' fade and the button feedback applied.
  void AddImage(const platform::UiSystem::DrawItem& item, const platform::Image& image, const platform::UiStyle* style,
                platform::Color color, std::vector<Quad>& out, std::vector<Quad>* occluders = nullptr);
  TextLayout LayOut(const platform::Text& text, const platform::Rect& rect, FontFace face);
  static FontFace FaceFor(const platform::UiStyle* style, float fontSize);

 private:
  void ListButton(const platform::UiSystem::DrawItem& item);
  void AddDebugOverlay(platform::World& world, std::vector<Quad>& out);
  void AddText(const platform::UiSystem::DrawItem& item, const platform::Text& text, const platform::UiStyle* style,
               double now, long frame, std::vector<Quad>& out);
  SpriteSource& sprites_;
  GlyphSource& glyphs_;
  // Parts of opaque panels, and where their own quads begin: what was drawn before one and lies wholly
  // under it is not drawn.
  struct Cover {
    platform::Rect rect;
    size_t above;
  };
  std::vector<Cover> covers_;
  platform::Rect canvas_;
  bool coversCanvas_ = false;
  ShownClock shown_;
  const platform::GameObject* caretText_ = nullptr;  // the label of the focused field, this frame
  size_t caretIndex_ = 0;
  // An empty field shows its placeholder: the caret stands just before its first letter, never inside it.
  float caretShift_ = 0;
  platform::Color caretColor_;
  float textGrow_ = 1;  // the interface's text size, for this frame
  // How wide a pixel is, for the edges that are smoothed over one (canvas units, this frame).
  float unitsPerPixel_ = 1;
  const void* focusedField_ = nullptr;
  std::string focusedText_;
  double caretSince_ = 0;
  double caretNow_ = 0;
  long frame_ = 0;
};

// A quad over a canvas rect placed by a drawing matrix, with local coordinates from the rect's centre.
Quad RectQuad(const platform::Rect& rect, const glm::mat3& matrix, platform::Vec2 uvMin, platform::Vec2 uvMax,
              platform::Color bottom, platform::Color top);

}  // namespace render
