/*
 * Streams quads into one growing vertex buffer and draws ranges of them through a prebuilt index
 * buffer. Create sets up the vertex layout once; after that, each Upload overwrites the buffer
 * from its start and Draw picks ranges out of it. Both buffers only ever grow.
 */
#include "render/gl_quads.h"

#include <cstddef>
#include <cstdint>

namespace render {

namespace {
// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

GlQuads::~GlQuads() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
}

void GlQuads::Create() {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  // Each attribute below records the buffer bound here, so Upload can refill or enlarge vertices_
  // without setting the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, localX)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, halfWidth)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, mode)));
  glEnableVertexAttribArray(5);
  // Normalised bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(QuadVertex, color)));
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(QuadVertex, color2)));
  glBindVertexArray(0);
  EnsureIndices(4096);
}

void GlQuads::EnsureIndices(size_t quads) {
  if (quads <= indexQuads_) return;
  indexQuads_ = quads;
  std::vector<std::uint32_t> indices;
  indices.reserve(quads * 6);
  for (std::uint32_t q = 0; q < quads; ++q) {
    const std::uint32_t b = q * 4;
    // Quad 2 has vertices 8 to 11 and gives triangles 8,9,10 and 8,10,11, so a quad's corners must
    // be stored in order around its edge.
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  // The index buffer binding belongs to the vertex array, so that is bound first to avoid changing
  // another one's.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void GlQuads::Upload(const std::vector<Quad>& quads) {
  EnsureIndices(quads.size());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const size_t bytes = quads.size() * sizeof(Quad);
  if (bytes > vertexCapacity_) {
    // Half as much again plus 256 quads, to make reallocation rare: an upload of 1000 quads that
    // does not fit makes room for 1756.
    vertexCapacity_ = bytes * 3 / 2 + sizeof(Quad) * 256;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads.data());
}

int GlQuads::Draw(size_t first, size_t count) {
  if (count == 0 || !vao_) return 0;
  glBindVertexArray(vao_);
  // The offset is in bytes: starting at quad 10 skips 60 indices, or 240 bytes.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, Offset(first * 6 * sizeof(std::uint32_t)));
  return 1;
}

}  // namespace render
