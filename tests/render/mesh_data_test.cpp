#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "render/mesh_data.h"

namespace {

using platform::Vec3;
using render::MeshData;

constexpr float kPi = std::numbers::pi_v<float>;

struct Shape {
  const char* name;
  std::function<MeshData()> build;
  Vec3 min, max;   // the documented bounds
  float volume;    // of the ideal shape
  float tolerance; // relative, for the tessellation
};

const Shape kShapes[] = {
    {"box", render::BuildBox, Vec3(-0.5f), Vec3(0.5f), 1.0f, 1e-4f},
    {"sphere", [] { return render::BuildSphere(20, 12); }, Vec3(-0.5f), Vec3(0.5f), kPi / 6, 0.06f},
    {"cylinder", [] { return render::BuildCylinder(20); }, Vec3(-0.5f), Vec3(0.5f), kPi / 4, 0.04f},
    {"capsule", [] { return render::BuildCapsule(16, 8); }, Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f), kPi / 4 + kPi / 6, 0.06f},
    {"bean", [] { return render::BuildBean(20, 12); }, Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 1, 0.5f), -1, 0},
};

// Sum over triangles of the signed volume of the tetrahedron with the origin: positive and equal to the
// shape's volume exactly when the surface is closed and every face winds outward.
float SignedVolume(const MeshData& m) {
  double v = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vec3& a = m.vertices[m.indices[t]].position;
    const Vec3& b = m.vertices[m.indices[t + 1]].position;
    const Vec3& c = m.vertices[m.indices[t + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

TEST(MeshData, ShapesAreClosedWoundOutwardAndFitTheirBounds) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const MeshData m = shape.build();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(lo[axis], shape.min[axis], 1e-3f);
      EXPECT_NEAR(hi[axis], shape.max[axis], 1e-3f);
    }
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    // Each face's own winding agrees with the normals of its corners (the renderer culls by winding).
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const auto& a = m.vertices[m.indices[t]];
      const auto& b = m.vertices[m.indices[t + 1]];
      const auto& c = m.vertices[m.indices[t + 2]];
      const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(face) < 1e-9f) continue;
      ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
    }
    const float volume = SignedVolume(m);
    if (shape.volume > 0) EXPECT_NEAR(volume, shape.volume, shape.volume * shape.tolerance);
    else EXPECT_GT(volume, 0.4f);
  }
}

TEST(MeshData, PlaneFacesUpWithTheWholePictureOnIt) {
  const MeshData m = render::BuildPlane();
  ASSERT_EQ(m.indices.size(), 6u);
  for (size_t t = 0; t < 6; t += 3) {
    const Vec3 face = glm::cross(m.vertices[m.indices[t + 1]].position - m.vertices[m.indices[t]].position,
                                 m.vertices[m.indices[t + 2]].position - m.vertices[m.indices[t]].position);
    EXPECT_GT(face.y, 0);
  }
  platform::Vec2 lo(1), hi(0);
  for (const auto& v : m.vertices) {
    lo = glm::min(lo, v.uv);
    hi = glm::max(hi, v.uv);
  }
  EXPECT_EQ(lo, platform::Vec2(0));
  EXPECT_EQ(hi, platform::Vec2(1));
}

// The rounded box as the vertex shader places it: corners pulled in by the radius over the scale.
MeshData PlaceRoundedBox(const MeshData& m, Vec3 scale, float radius) {
  MeshData placed = m;
  const Vec3 r = glm::min(Vec3(radius) / scale, Vec3(0.5f));
  for (auto& v : placed.vertices) v.position = (v.position * (Vec3(1) - 2.0f * r) + v.normal * r) * scale;
  return placed;
}

TEST(MeshData, RoundedBoxKeepsItsEdgeRadiusWhateverTheScale) {
  const MeshData m = render::BuildRoundedBox(3);
  const Vec3 scale(6, 0.8f, 20);
  const float radius = 0.3f;
  const MeshData placed = PlaceRoundedBox(m, scale, radius);
  Vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : placed.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    // Every vertex lies at the radius from the inner box the corners were pulled to.
    const Vec3 inner = glm::clamp(v.position, -scale * 0.5f + radius, scale * 0.5f - radius);
    EXPECT_NEAR(glm::length(v.position - inner), radius, 1e-4f);
  }
  EXPECT_NEAR(hi.x, 3.0f, 1e-4f);
  EXPECT_NEAR(lo.y, -0.4f, 1e-4f);
  EXPECT_NEAR(hi.z, 10.0f, 1e-4f);
  // Closed and outward at any proportions (the flat middles are the cells between patch copies).
  const float volume = SignedVolume(placed);
  const float boxVolume = scale.x * scale.y * scale.z;
  EXPECT_LT(volume, boxVolume);
  EXPECT_GT(volume, boxVolume * 0.9f);
  // With no radius it is the plain box.
  EXPECT_NEAR(SignedVolume(PlaceRoundedBox(m, Vec3(1), 0)), 1.0f, 1e-4f);
  // uv.x names the face of each vertex; a face's vertices lean its way.
  const Vec3 faceNormals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (const auto& v : m.vertices) {
    const int face = static_cast<int>(v.uv.x + 0.5f);
    ASSERT_GE(face, 0);
    ASSERT_LT(face, 6);
    EXPECT_GT(glm::dot(v.normal, faceNormals[face]), 0.5f);
  }
}

TEST(MeshData, BeanRadiusFollowsTheBody) {
  const MeshData m = render::BuildBean(24, 14);
  for (const auto& v : m.vertices) {
    const float r = std::hypot(v.position.x, v.position.z);
    EXPECT_NEAR(r, render::BeanRadiusAt(v.position.y), 0.01f) << "at height " << v.position.y;
  }
  EXPECT_FLOAT_EQ(render::BeanRadiusAt(0), 0);
  EXPECT_NEAR(render::BeanRadiusAt(1), 0, 1e-5f);
  EXPECT_GT(render::BeanRadiusAt(0.3f), render::BeanRadiusAt(0.8f));  // wider at the bottom
}

}  // namespace
