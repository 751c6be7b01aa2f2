/*
 * Keeps a per-frame record of what was drawn and where, and answers questions about it. Add
 * appends elements in drawing order, while CanvasBounds and ProjectedBounds produce canvas boxes
 * from finished quads or from world points put through a view-projection matrix. DrawnOver and
 * Overlap then compare two elements or boxes. An empty box has its min at 1e30 and its max at
 * -1e30, so Overlap is false for it without a special case.
 */
#include "render/drawn_list.h"

#include <algorithm>

namespace render {

using platform::Rect;
using platform::Vec2;
using platform::Vec3;

const char* DrawnKindName(DrawnKind kind) {
  switch (kind) {
    case DrawnKind::Text: return "text";
    case DrawnKind::Panel: return "panel";
    case DrawnKind::Button: return "button";
    case DrawnKind::Character: return "character";
    case DrawnKind::Label: return "label";
    case DrawnKind::Effect: return "effect";
  }
  return "?";
}

// Strict on both orders: two elements with equal order or equal depth are over neither way round.
bool DrawnOver(const DrawnElement& top, const DrawnElement& under) {
  if (top.inWorld != under.inWorld) return !top.inWorld;
  if (!top.inWorld) return top.order > under.order;
  // Only one of the two is marked overShapes, so depth is ignored. A marked element against a
  // Label gives false, and with the arguments swapped true; against a Character it is the reverse.
  if (top.overShapes != under.overShapes) return top.overShapes ? under.kind == DrawnKind::Character : top.kind != DrawnKind::Character;
  return top.depth < under.depth;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The reference points into the vector, so fill it in before the next Add, which may move the
// elements.
DrawnElement& DrawnList::Add(DrawnKind kind, const void* id, std::string name) {
  DrawnElement& e = elements.emplace_back();
  e.kind = kind;
  e.id = id;
  e.name = std::move(name);
  // Taken after the append, so the first element gets order 1.
  e.order = static_cast<int>(elements.size());
  return e;
}

const DrawnElement* DrawnList::Find(DrawnKind kind, const void* id) const {
  for (const DrawnElement& e : elements)
    if (e.kind == kind && e.id == id) return &e;
  return nullptr;
}

Rect CanvasBounds(const std::vector<Quad>& quads, size_t first, size_t end) {
  Rect box{Vec2(1e30f), Vec2(-1e30f)};
  for (size_t i = first; i < end && i < quads.size(); ++i)
    for (const QuadVertex& v : quads[i]) {
      box.min = glm::min(box.min, Vec2(v.x, v.y));
      box.max = glm::max(box.max, Vec2(v.x, v.y));
    }
  return box;
}

bool ProjectToCanvas(const platform::Mat4& viewProjection, Vec2 canvas, Vec3 point, Vec2* out) {
  const platform::Vec4 clip = viewProjection * platform::Vec4(point, 1);
  // At or behind the eye the divide by w would blow up or mirror the point; `out` is left
  // untouched.
  if (clip.w <= 1e-4f) return false;
  *out = (Vec2(clip.x, clip.y) / clip.w * 0.5f + Vec2(0.5f)) * canvas;
  return true;
}

Rect ProjectedBounds(const platform::Mat4& viewProjection, Vec2 canvas, const Vec3* points, size_t count) {
  Rect box{Vec2(1e30f), Vec2(-1e30f)};
  for (size_t i = 0; i < count; ++i) {
    Vec2 p;
    // One point behind the eye empties the whole box, since bounds of the remaining points would
    // be misleading.
    if (!ProjectToCanvas(viewProjection, canvas, points[i], &p)) return {Vec2(1e30f), Vec2(-1e30f)};
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

std::string Excerpt(const std::string& text) {
  static constexpr size_t kLongest = 32;
  std::string s = text.substr(0, std::min(text.size(), kLongest));
  std::replace(s.begin(), s.end(), '\n', ' ');
  if (text.size() > kLongest) {
    // Cut at a character's start, never inside one.
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    // The loop above stops at a lead byte, which has just lost its continuation bytes, so it goes
    // too.
    if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.pop_back();
    s += "...";
  }
  return s;
}

}  // namespace render
