/*
 * Holds one 3D frame's draw lists and puts them in the order they are drawn in. A mesh is sorted
 * on arrival by its alpha into opaque or transparent, and an opaque one again by picture and by
 * the shape finally chosen for it. Once all meshes are in, SortOpaque reorders each opaque list
 * near to far. Effect quads are appended to their list from outside and closed as groups with one
 * depth each, which SortedEffects copies out far to near. Clear comes first in a frame, since
 * adding only appends.
 */
#include "render/scene_buckets.h"

#include <algorithm>
#include <cmath>

namespace render {

void SceneBuckets::Clear() {
  for (auto& lists : opaque)
    for (auto& list : lists) list.clear();
  for (auto& lists : opaqueDepth)
    for (auto& list : lists) list.clear();
  transparent.clear();
  ground.clear();
  effects.clear();
  throughScene.clear();
  overScene.clear();
  groups.clear();
}

void SceneBuckets::AddMesh(RenderMesh shape, const MeshInstance& given, float depth) {
  MeshInstance instance = given;
  // The largest row sum of the matrix is the longest side of a unit cube's world bounds: a box
  // scaled by 2 gives 2, and at depth 10 the detail is chosen for 0.2. At depth 0 or behind the
  // camera the shape stays as asked, which also avoids the division.
  const float extent = std::max({std::abs(given.rows[0]) + std::abs(given.rows[1]) + std::abs(given.rows[2]),
                                 std::abs(given.rows[4]) + std::abs(given.rows[5]) + std::abs(given.rows[6]),
                                 std::abs(given.rows[8]) + std::abs(given.rows[9]) + std::abs(given.rows[10])});
  const RenderMesh mesh = depth > 0 ? LevelOfDetail(shape, extent / depth) : shape;
  MarkMesh(instance, mesh);
  if (instance.color[3] >= 0.999f) {
    // The plain white patch is a single point of the atlas: anything else is a picture.
    const int textured = instance.uvRect[0] != instance.uvRect[2] || instance.uvRect[1] != instance.uvRect[3] ? 1 : 0;
    opaque[textured][static_cast<int>(mesh)].push_back(instance);
    // Kept in step with the instances: index i means the same mesh in both lists, and SortOpaque
    // relies on it.
    opaqueDepth[textured][static_cast<int>(mesh)].push_back(depth);
  } else if (instance.color[3] > 0.002f) {
    transparent.push_back({mesh, instance, depth});
  }
}

void SceneBuckets::SortOpaque() {
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < kRenderMeshCount; ++k) {
      // Sorts indices rather than instances, so one order serves both lists: depths 7, 2, 5 give
      // 1, 2, 0.
      std::vector<size_t> order(opaque[t][k].size());
      for (size_t i = 0; i < order.size(); ++i) order[i] = i;
      const auto& depth = opaqueDepth[t][k];
      std::stable_sort(order.begin(), order.end(), [&depth](size_t a, size_t b) { return depth[a] < depth[b]; });
      std::vector<MeshInstance> sorted;
      std::vector<float> depths;
      sorted.reserve(order.size());
      depths.reserve(order.size());
      for (size_t i : order) {
        sorted.push_back(opaque[t][k][i]);
        depths.push_back(depth[i]);
      }
      opaque[t][k] = std::move(sorted);
      opaqueDepth[t][k] = std::move(depths);
    }
}

void SceneBuckets::CloseGroup(size_t first, float depth) {
  // The group runs from `first` to the end of the list, so it must be closed before the next one
  // adds quads. An empty one is not recorded.
  if (effects.size() > first) groups.push_back({depth, first, effects.size() - first});
}

std::vector<Quad> SceneBuckets::SortedEffects() const {
  std::vector<Group> order = groups;
  std::stable_sort(order.begin(), order.end(), [](const Group& a, const Group& b) { return a.depth > b.depth; });
  std::vector<Quad> out;
  out.reserve(effects.size());
  // Quads keep their order inside a group; those in no group are not copied.
  for (const Group& g : order) out.insert(out.end(), effects.begin() + static_cast<long>(g.first), effects.begin() + static_cast<long>(g.first + g.count));
  return out;
}

}  // namespace render
