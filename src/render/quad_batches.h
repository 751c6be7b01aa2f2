#pragma once
#include <functional>
#include <vector>

#include "render/quad_vertex.h"

namespace render {

struct QuadBatch {
  int kind = 0;
  size_t first = 0, count = 0;
};

// Groups flat quads of the same kind (drawn by the same program) into as few batches as possible
// without changing the picture: a quad moves back to join an earlier batch of its kind only when it
// overlaps nothing drawn in between. Reorders quads[first, first + count) in place; the batches cover
// that range in order. Positions are read as 2D (the interface's canvas).
std::vector<QuadBatch> BatchQuads(std::vector<Quad>& quads, size_t first, size_t count, const std::function<int(const Quad&)>& kindOf);

}  // namespace render
