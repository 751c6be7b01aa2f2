#pragma once
#include "platform/math.h"
#include "render/sprite_source.h"

namespace render {

// The shapes the renderer draws: the public kinds, then its own.
// Bean is the contestants' body; Ball, SmallRoundedBox, FarBean and FarCylinder coarser shapes for what is
// small on screen.
enum class RenderMesh { Box, RoundedBox, Capsule, Cylinder, Sphere, Plane, Bean, Ball, SmallRoundedBox, FarBean, FarCylinder, Count };
inline constexpr int kRenderMeshCount = static_cast<int>(RenderMesh::Count);

// One drawn copy of a shape, as the instanced shader reads it.
struct MeshInstance {
  float rows[12];    // model matrix, rows 0..2 (the last row is 0 0 0 1)
  float color[4];    // straight alpha
  float uvRect[4];   // atlas corners for uv (0, 0) and (1, 1)
  float params[4];   // edge radius (world units), unlit flag, shine, rounded-box flag
};

MeshInstance MakeInstance(const platform::Mat4& model, const platform::Color& color, const SpriteInfo& sprite,
                          float edgeRadius = 0, bool unlit = false, float shine = 0.25f);
// Rounded boxes are placed by their edge radius in the shader: instances of that mesh carry the flag.
void MarkMesh(MeshInstance& instance, RenderMesh mesh);
// The coarser shape to draw `mesh` with when it looks this big (its largest extent over its distance).
RenderMesh LevelOfDetail(RenderMesh mesh, float apparentSize);

}  // namespace render
