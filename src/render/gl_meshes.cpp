/*
 * Packs every shape into one shared vertex buffer and one index buffer, then draws groups of
 * instances from a third buffer. Create runs once with a GL context current and records where each
 * shape's indices lie. For each pass, Upload replaces the instance data and Draw is then called
 * per group, with `first` counted in instances from the start of that upload. Draw re-aims the
 * per-instance attributes before each call, so groups can be drawn in any order.
 */
#include "render/gl_meshes.h"

#include <cstddef>

#include "render/mesh_data.h"

namespace render {

namespace {

// Far and small variants are the same builders with lower counts: FarBean is BuildBean(10, 6)
// against Bean's (18, 11). Count gives an empty mesh.
MeshData Build(RenderMesh mesh) {
  switch (mesh) {
    case RenderMesh::Box: return BuildBox();
    // Tessellation is kept low: a software rasteriser pays for every triangle.
    case RenderMesh::RoundedBox: return BuildRoundedBox(2);
    case RenderMesh::Capsule: return BuildCapsule(12, 6);
    case RenderMesh::Cylinder: return BuildCylinder(20);
    case RenderMesh::Sphere: return BuildSphere(18, 10);
    case RenderMesh::Plane: return BuildPlane();
    case RenderMesh::Bean: return BuildBean(18, 11);
    case RenderMesh::Ball: return BuildSphere(8, 5);
    case RenderMesh::SmallRoundedBox: return BuildRoundedBox(1);
    case RenderMesh::FarBean: return BuildBean(10, 6);
    case RenderMesh::FarCylinder: return BuildCylinder(10);
    case RenderMesh::Count: break;
  }
  return {};
}

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlMeshes::~GlMeshes() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  const GLuint buffers[] = {vertices_, indices_, instances_};
  for (GLuint b : buffers)
    if (b) glDeleteBuffers(1, &b);
}

void GlMeshes::Create() {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int k = 0; k < kRenderMeshCount; ++k) {
    MeshData m = Build(static_cast<RenderMesh>(k));
    // Each mesh numbers its vertices from 0, so its indices are shifted by the vertices already
    // stored: after 24 of them, the next mesh's index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Must be read before this mesh's indices are appended, as it marks where they begin.
    ranges_[k].indexOffset = indices.size() * sizeof(std::uint32_t);
    ranges_[k].indexCount = static_cast<GLsizei>(m.indices.size());
    vertices.insert(vertices.end(), m.vertices.begin(), m.vertices.end());
    for (std::uint32_t i : m.indices) indices.push_back(base + i);
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, uv)));
  glGenBuffers(1, &indices_);
  // The vertex array remembers this binding, which is why it is made while vao_ is bound and why
  // Draw never binds the index buffer itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Attributes 3 to 8 advance once per instance, not per vertex. Their pointers are left to Draw,
  // because they depend on where the group starts.
  for (GLuint a = 3; a <= 8; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

void GlMeshes::Upload(const std::vector<MeshInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const size_t bytes = instances.size() * sizeof(MeshInstance);
  if (bytes > instanceCapacity_) {
    // Grows with room to spare so that slowly rising counts don't reallocate every time: 100
    // instances reserve 150 + 64 = 214, and later uploads up to 214 reuse the storage. The buffer
    // never shrinks.
    instanceCapacity_ = bytes * 3 / 2 + sizeof(MeshInstance) * 64;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

int GlMeshes::Draw(RenderMesh mesh, size_t first, size_t count) {
  if (count == 0 || !vao_) return 0;
  const Range& range = ranges_[static_cast<int>(mesh)];
  glBindVertexArray(vao_);
  // glVertexAttribPointer captures the buffer bound at the time of the call, so this has to come
  // before the pointers below.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // No base instance in ES 3.0: point the per-instance attributes at this group instead.
  const size_t base = first * sizeof(MeshInstance);
  const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
  // Three vec4 rows, 16 bytes apart, fill attributes 3 to 5. With `first` at 10, base skips ten
  // records and the shader's instance 0 reads the eleventh.
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, rows)));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, rows) + 16));
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, rows) + 32));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, uvRect)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, params)));
  // Indices are already absolute in the shared vertex buffer, so only the byte offset of the range
  // is needed.
  glDrawElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, Offset(range.indexOffset),
                          static_cast<GLsizei>(count));
  return 1;
}

}  // namespace render
