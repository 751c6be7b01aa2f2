/*
 * Packs a shape's placement, colour, atlas corners and shading numbers into the record the
 * instanced shader reads, and swaps shapes that look small for coarser ones. MakeInstance leaves
 * the rounded-box flag at 0, so MarkMesh must run after it for rounded boxes.
 */
#include "render/mesh_instance.h"

namespace render {

MeshInstance MakeInstance(const platform::Mat4& model, const platform::Color& color, const SpriteInfo& sprite,
                          float edgeRadius, bool unlit, float shine) {
  MeshInstance m{};
  // The matrix is indexed column first, the instance row by row: model[3][0], the x translation,
  // lands in rows[3].
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) m.rows[r * 4 + c] = model[c][r];
  m.color[0] = color.r;
  m.color[1] = color.g;
  m.color[2] = color.b;
  m.color[3] = color.a;
  m.uvRect[0] = sprite.uvMin.x;
  m.uvRect[1] = sprite.uvMin.y;
  m.uvRect[2] = sprite.uvMax.x;
  m.uvRect[3] = sprite.uvMax.y;
  m.params[0] = edgeRadius;
  m.params[1] = unlit ? 1.0f : 0.0f;
  m.params[2] = shine;
  m.params[3] = 0;
  return m;
}

void MarkMesh(MeshInstance& instance, RenderMesh mesh) {
  instance.params[3] = mesh == RenderMesh::RoundedBox || mesh == RenderMesh::SmallRoundedBox ? 1.0f : 0.0f;
}

RenderMesh LevelOfDetail(RenderMesh mesh, float apparentSize) {
  // About a twentieth of the view's height: facets no longer show.
  constexpr float kSmall = 0.06f;
  if (apparentSize >= kSmall) return mesh;
  // Shapes without a coarser twin, the coarse ones included, come back unchanged.
  switch (mesh) {
    case RenderMesh::Sphere: return RenderMesh::Ball;
    case RenderMesh::RoundedBox: return RenderMesh::SmallRoundedBox;
    case RenderMesh::Bean: return RenderMesh::FarBean;
    case RenderMesh::Cylinder: return RenderMesh::FarCylinder;
    default: return mesh;
  }
}

}  // namespace render
