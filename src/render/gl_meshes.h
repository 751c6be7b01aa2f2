#pragma once
#include <vector>

#include "render/gl.h"
#include "render/mesh_instance.h"

namespace render {

// Every shape in one vertex and one index buffer, drawn instanced: one draw call per shape per pass.
class GlMeshes {
 public:
  GlMeshes() = default;
  ~GlMeshes();
  GlMeshes(const GlMeshes&) = delete;
  GlMeshes& operator=(const GlMeshes&) = delete;

  void Create();
  // Sends this pass's instances (all shapes, grouped) to the GPU.
  void Upload(const std::vector<MeshInstance>& instances);
  // Draws `count` instances of `mesh` starting at instance `first` of the last upload. Returns the number
  // of draw calls made (0 or 1).
  int Draw(RenderMesh mesh, size_t first, size_t count);

 private:
  struct Range {
    GLsizei indexCount = 0;
    size_t indexOffset = 0;  // bytes
  };
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
  size_t instanceCapacity_ = 0;
  Range ranges_[kRenderMeshCount];
};

}  // namespace render
