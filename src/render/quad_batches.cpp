#include "render/quad_batches.h"

#include <algorithm>

namespace render {

namespace {

struct Bounds {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  void Add(const Bounds& b) {
    x0 = std::min(x0, b.x0);
    y0 = std::min(y0, b.y0);
    x1 = std::max(x1, b.x1);
    y1 = std::max(y1, b.y1);
  }
  bool Overlaps(const Bounds& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

Bounds Of(const Quad& q) {
  Bounds b;
  for (const QuadVertex& v : q) {
    b.x0 = std::min(b.x0, v.x);
    b.y0 = std::min(b.y0, v.y);
    b.x1 = std::max(b.x1, v.x);
    b.y1 = std::max(b.y1, v.y);
  }
  return b;
}

// A run of quads of one kind: their union first, to rule most quads out at once, then each member's
// own box, so that a group holding panels at the top and the bottom of the screen does not count as
// covering the middle.
struct Group {
  int kind;
  std::vector<size_t> members;
  std::vector<Bounds> boxes;
  Bounds bounds;
  bool Overlaps(const Bounds& b) const {
    if (!bounds.Overlaps(b)) return false;
    return std::any_of(boxes.begin(), boxes.end(), [&b](const Bounds& m) { return m.Overlaps(b); });
  }
};

}  // namespace

std::vector<QuadBatch> BatchQuads(std::vector<Quad>& quads, size_t first, size_t count, const std::function<int(const Quad&)>& kindOf) {
  std::vector<Group> groups;
  for (size_t i = first; i < first + count; ++i) {
    const int kind = kindOf(quads[i]);
    const Bounds b = Of(quads[i]);
    Group* target = nullptr;
    for (size_t j = groups.size(); j-- > 0;) {
      if (groups[j].kind == kind) {
        target = &groups[j];
        break;
      }
      if (groups[j].Overlaps(b)) break;
    }
    if (!target) {
      groups.push_back({kind, {}, {}, Bounds{}});
      target = &groups.back();
    }
    target->members.push_back(i);
    target->boxes.push_back(b);
    target->bounds.Add(b);
  }
  std::vector<Quad> ordered;
  ordered.reserve(count);
  std::vector<QuadBatch> batches;
  for (const Group& g : groups) {
    batches.push_back({g.kind, first + ordered.size(), g.members.size()});
    for (size_t i : g.members) ordered.push_back(quads[i]);
  }
  std::copy(ordered.begin(), ordered.end(), quads.begin() + static_cast<long>(first));
  return batches;
}

}  // namespace render
