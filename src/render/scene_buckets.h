#pragma once
#include <vector>

#include "platform/math.h"
#include "render/mesh_instance.h"
#include "render/quad_vertex.h"

namespace render {

// The camera's axes in the world, for billboards and depth sorting.
struct ViewAxes {
  platform::Vec3 position{0};
  platform::Vec3 right{1, 0, 0};
  platform::Vec3 up{0, 1, 0};
  platform::Vec3 forward{0, 0, 1};
  float Depth(const platform::Vec3& p) const { return glm::dot(p - position, forward); }
};

// What one frame of the 3D scene draws, sorted into passes.
struct SceneBuckets {
  // Opaque instances by whether they show a picture (a plain colour needs no texture lookup), then shape.
  std::vector<MeshInstance> opaque[2][kRenderMeshCount];
  std::vector<float> opaqueDepth[2][kRenderMeshCount];
  struct Transparent {
    RenderMesh mesh;
    MeshInstance instance;
    float depth;
  };
  std::vector<Transparent> transparent;
  // Soft shadows and markers lying on surfaces.
  std::vector<Quad> ground;
  // Particles and labels, in groups sorted far to near before drawing.
  std::vector<Quad> effects;
  // Marks seen through every shape standing before them (the player's ring), drawn over the shapes and
  // under the particles and labels.
  std::vector<Quad> throughScene;
  // Labels drawn over the whole 3D view, after everything else in it.
  std::vector<Quad> overScene;
  struct Group {
    float depth;
    size_t first, count;
  };
  std::vector<Group> groups;

  void Clear();
  // Orders each shape's opaque instances near to far (by the depths given to AddMesh).
  void SortOpaque();
  void AddMesh(RenderMesh mesh, const MeshInstance& instance, float depth);
  // Ends a group of effect quads begun at `first`.
  void CloseGroup(size_t first, float depth);
  // Effects reordered far to near.
  std::vector<Quad> SortedEffects() const;
};

}  // namespace render
