#pragma once
#include <functional>
#include <vector>

#include "platform/math.h"
#include "render/glyph_source.h"
#include "render/quad_vertex.h"
#include "render/text_layout.h"

namespace render {

// How laid-out text is painted.
struct TextPaint {
  FontFace face = FontFace::Body;
  platform::Color color;
  float outlineWidth = 0;  // in the layout's units
  platform::Color outlineColor{0, 0, 0, 1};
  float blur = 0;          // softening in field pixels (shadows)
  platform::Vec2 offset{0};  // in the layout's units (shadows)
  float alpha = 1;         // multiplies both colours
};

// Quads for the visible letters of a layout, each letter moved by its run's animation at `seconds`.
// `place` maps layout coordinates to where the vertex goes (canvas or world).
void AddTextQuads(const TextLayout& layout, GlyphSource& glyphs, const TextPaint& paint, float seconds,
                  const std::function<platform::Vec3(platform::Vec2)>& place, std::vector<Quad>& out);

}  // namespace render
