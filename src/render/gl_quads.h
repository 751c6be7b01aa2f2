#pragma once
#include <vector>

#include "render/gl.h"
#include "render/quad_vertex.h"

namespace render {

// A stream of flat quads (QuadVertex) sent each frame and drawn in ranges with one shared index pattern.
class GlQuads {
 public:
  GlQuads() = default;
  ~GlQuads();
  GlQuads(const GlQuads&) = delete;
  GlQuads& operator=(const GlQuads&) = delete;

  void Create();
  // Replaces the frame's quads.
  void Upload(const std::vector<Quad>& quads);
  // Draws quads [first, first + count) of the last upload; returns the draw calls made.
  int Draw(size_t first, size_t count);

 private:
  void EnsureIndices(size_t quads);
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  size_t vertexCapacity_ = 0, indexQuads_ = 0;
};

}  // namespace render
