/*
 * Turns laid-out glyphs into textured quads in two passes. The first gathers the box of each
 * animated run on each line; the second trims, moves and colours each visible letter, then hands
 * its corners to `place`, which maps the flat layout to the final position. Quads are appended to
 * `out`, so earlier contents stay.
 */
#include "render/text_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "render/text_animation.h"

namespace render {

using platform::Vec2;
using platform::Vec3;

namespace {

// Scales about the pivot first, then turns counter-clockwise, so the pivot itself stays put.
Vec2 Turn(Vec2 p, Vec2 pivot, float radians, float scale) {
  const float c = std::cos(radians), s = std::sin(radians);
  const Vec2 d = (p - pivot) * scale;
  return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

}  // namespace

void AddTextQuads(const TextLayout& layout, GlyphSource& glyphs, const TextPaint& paint, float seconds,
                  const std::function<Vec3(Vec2)>& place, std::vector<Quad>& out) {
  // Centres of each run's piece of a line, for animations that turn whole words.
  std::map<std::pair<int, int>, std::pair<Vec2, Vec2>> extents;
  for (const LaidGlyph& g : layout.glyphs) {
    if (g.animation == platform::TextAnimation::None) continue;
    const auto key = std::make_pair(g.run, g.line);
    const Vec2 low = g.pen, high = g.pen + Vec2(g.advance, g.size * 0.7f);
    auto it = extents.find(key);
    if (it == extents.end()) {
      extents.emplace(key, std::make_pair(low, high));
    } else {
      it->second.first = glm::min(it->second.first, low);
      it->second.second = glm::max(it->second.second, high);
    }
  }

  const float fieldPerSize = glyphs.FieldPixelsPerSize();
  const float maxField = glyphs.MaxFieldPixels();
  for (const LaidGlyph& g : layout.glyphs) {
    if (g.code == U' ' || g.code == U'\n' || g.code == U'\t' || g.size <= 0) continue;
    const GlyphQuad quad = glyphs.Glyph(paint.face, g.code);
    if (!quad.visible) continue;
    // Converts the outline from layout units to field pixels: a width of 2 at size 40, with 48
    // field pixels per size, gives 2.4. The clamp stops at the furthest distance the field holds.
    const float outline = std::clamp(paint.outlineWidth / g.size * fieldPerSize, 0.0f, maxField);
    // The field reaches further round the letter than its outline and blur need: trim the quad to what
    // can show, so fewer pixels are shaded.
    const float inset = std::max(0.0f, maxField - outline - paint.blur - 1.5f);
    const Vec2 planeInset(inset / fieldPerSize);
    // This is the uv step per field pixel times the inset. The span keeps its sign, so the trim
    // goes inwards even where v falls as y rises, and the picture stays aligned with the trimmed
    // plane.
    const Vec2 uvInset = (quad.uvMax - quad.uvMin) / ((quad.planeMax - quad.planeMin) * fieldPerSize) * inset;
    const Vec2 low = quad.planeMin + planeInset, high = quad.planeMax - planeInset;
    const Vec2 uvLow = quad.uvMin + uvInset, uvHigh = quad.uvMax - uvInset;
    Vec2 corners[4] = {g.pen + low * g.size, g.pen + Vec2(high.x, low.y) * g.size, g.pen + high * g.size,
                       g.pen + Vec2(low.x, high.y) * g.size};
    float alpha = paint.alpha;
    if (g.animation != platform::TextAnimation::None) {
      const LetterMotion m = AnimateLetter(g.animation, g.letterInRun, seconds);
      const Vec2 centre = g.pen + Vec2(g.advance * 0.5f, g.size * 0.35f);
      Vec2 pivot = centre + m.pivot * g.size;
      if (m.turnsAsWord) {
        // The entry is there already, because the first pass stores every animated glyph, spaces
        // included.
        const auto& e = extents[std::make_pair(g.run, g.line)];
        pivot = (e.first + e.second) * 0.5f;
      }
      for (Vec2& c : corners) c = Turn(c, pivot, m.turnRadians, m.scale) + m.offset * g.size;
      alpha *= m.alpha;
    }
    // Drops letters too faint to see, such as sliding ones whose turn has not come.
    if (alpha <= 0.002f) continue;
    const Vec2 uv[4] = {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}};
    Quad q;
    for (int k = 0; k < 4; ++k) {
      QuadVertex& v = q[static_cast<size_t>(k)];
      // The paint's offset is added after the letter's motion, so it keeps its direction however
      // the letter turns.
      const Vec3 p = place(corners[k] + paint.offset);
      v.x = p.x;
      v.y = p.y;
      v.z = p.z;
      v.u = uv[k].x;
      v.v = uv[k].y;
      v.mode = static_cast<float>(QuadMode::Text);
      v.param = outline;
      v.soft = paint.blur;
      SetColor(v.color, paint.color.WithAlpha(paint.color.a * alpha));
      SetColor(v.color2, paint.outlineColor.WithAlpha(paint.outlineColor.a * alpha));
    }
    out.push_back(q);
  }
}

}  // namespace render
