/*
 * Tests a frame's elements against the limits for reading and tapping, and lists the breaches in
 * drawing-list order. An element is first judged as readable text, as a tap target, as both or as
 * neither, and that decides which tests it meets. Nothing is remembered between calls: movement is
 * judged from the earlier frame passed in.
 */
#include "render/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace render {

using platform::Rect;
using platform::Vec2;

namespace {

std::string Describe(const DrawnElement& e) { return std::string(DrawnKindName(e.kind)) + " " + e.name; }

std::string Figure(const char* format, float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
  return buffer;
}

Rect Shrunk(const Rect& r, float by) { return {r.min + Vec2(by), r.max - Vec2(by)}; }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x && inner.max.y <= outer.max.y;
}

bool Settled(const DrawnElement& e, const DrawnList* before) {
  if (!before) return true;
  const DrawnElement* then = before->Find(e.kind, e.id);
  // An element missing from the earlier frame has just appeared and counts as unsettled. The
  // tolerance grows with scales above 1: at scale 2 it is 0.002.
  return then && std::abs(then->scale - e.scale) <= 1e-3f * std::max(1.0f, std::abs(e.scale));
}

}  // namespace

std::vector<LayoutFinding> CheckLayout(const DrawnList& drawn, const DrawnList* before, const LayoutLimits& limits) {
  std::vector<LayoutFinding> found;
  // A portrait phone of this short side lays its canvas out at this many pixels a unit.
  const Vec2 screen = drawn.canvas * drawn.pixelsPerUnit;
  // On a 960 by 540 screen this is 0.5, so text of size 30 at 0.6 pixels a unit measures 30 * 0.6
  // / 0.5 = 36.
  const float portraitPixelsPerUnit = std::min(screen.x, screen.y) / 1080.0f;
  const float smallest = limits.smallestText * limits.textScale;
  for (const DrawnElement& e : drawn.elements) {
    // Folded away to nothing (between questions) is not shown at all.
    const bool readable = e.mustRead && e.alpha >= limits.shownAlpha && e.textSize >= 1 && Settled(e, before);
    const bool tapped = e.kind == DrawnKind::Button && Settled(e, before);
    if (readable) {
      const float size = e.textSize * drawn.pixelsPerUnit / portraitPixelsPerUnit;
      if (size < smallest) found.push_back({"must-read text smaller than " + Figure("%.0f", smallest) + " (" + Figure("%.1f", size) + ")", Describe(e), ""});
    }
    // A button that is also must-read text gets one finding here, worded as text.
    if ((readable || tapped) && !Inside(Shrunk(e.box, limits.slack), drawn.safeArea))
      found.push_back({readable ? "must-read text outside the safe area" : "tap target outside the safe area", Describe(e), ""});
    if (tapped) {
      // A side of 100 units at 1.2 pixels a unit and pixel ratio 3 is 40 CSS pixels, under the
      // default 44.
      const float side = std::min(e.box.width(), e.box.height()) * drawn.pixelsPerUnit / limits.pixelRatio;
      if (side < limits.smallestTap)
        found.push_back({"tap target under " + Figure("%.0f", limits.smallestTap) + " CSS px (" + Figure("%.1f", side) + ")", Describe(e), ""});
    }
    if (!readable) continue;
    const Rect letters = Shrunk(e.box, limits.slack);
    for (const DrawnElement& over : drawn.elements) {
      // The address comparison skips the element itself, which works because both loops walk the
      // same list by reference.
      if (&over == &e || over.kind == DrawnKind::Button || over.alpha < limits.hidingAlpha) continue;
      if (DrawnOver(over, e) && Overlap(over.box, letters)) found.push_back({"must-read text drawn over", Describe(e), Describe(over)});
    }
  }
  return found;
}

}  // namespace render
