#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace render {

struct MeshVertex {
  platform::Vec3 position;
  platform::Vec3 normal;
  platform::Vec2 uv;
};

// Triangles with outward normals; each triangle's (b - a) x (c - a) points outward.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The unit shapes of platform::MeshKind, centred on the origin and filling the unit cube.
MeshData BuildBox();
// Vertex positions are the corners (components +-0.5) of the patch each vertex belongs to and normals
// the directions from those corners: the vertex shader puts a vertex at
// position * (1 - 2r) + normal * r, r being the edge radius over the scale per axis, so the edges keep
// a round profile of the same radius in the world whatever the box's proportions. With r = 0 the
// vertices sit on the corners. Its uv.x is the index of the face (the order of BuildBox's faces): the
// shader spans a picture over each face as placed.
MeshData BuildRoundedBox(int segmentsPerEdge);
MeshData BuildCapsule(int segments, int rings);
MeshData BuildCylinder(int segments);
MeshData BuildSphere(int segments, int rings);
MeshData BuildPlane();
// The contestants' body: 1 wide and deep, from y = 0 (the feet) to y = 1, wider at the bottom and
// rounded at both ends.
MeshData BuildBean(int segments, int rings);
// Radius of the bean at height y (0..1), for placing things on its surface.
float BeanRadiusAt(float y);

// A surface of revolution around y through a profile of (radius, height) points from bottom to top,
// with smooth normals from the profile; UV: u around (0 at -z, growing through +x), v up the profile.
MeshData BuildLathe(const std::vector<platform::Vec2>& profile, int segments);

}  // namespace render
