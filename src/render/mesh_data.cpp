#include "render/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::uint32_t Index(size_t i) { return static_cast<std::uint32_t>(i); }

// Adds a quad a b c d (counter-clockwise seen from outside in a right-handed reading, which in our
// left-handed world is the order whose cross product points outward: (b - a) x (d - a) outward).
void Quad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Flips triangles whose winding disagrees with their vertex normals, so builders can add faces in
// whichever order is simplest to write.
void OrientOutward(MeshData& m, bool useCentroid = false) {
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vec3& a = m.vertices[m.indices[t]].position;
    const Vec3& b = m.vertices[m.indices[t + 1]].position;
    const Vec3& c = m.vertices[m.indices[t + 2]].position;
    const Vec3 face = glm::cross(b - a, c - a);
    Vec3 outward = m.vertices[m.indices[t]].normal + m.vertices[m.indices[t + 1]].normal + m.vertices[m.indices[t + 2]].normal;
    if (useCentroid) outward = (a + b + c) / 3.0f;
    if (glm::dot(face, outward) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
  }
}

}  // namespace

MeshData BuildBox() {
  MeshData m;
  // Each face: normal, and the two in-face axes such that u runs to the right and v up for someone
  // looking at the face from outside (x right, y up, z forward, as the camera sees the world).
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // back face (seen from behind, looking +z)
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // front
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
  };
  for (const Face& f : faces) {
    const auto base = Index(m.vertices.size());
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2& c : corners)
      m.vertices.push_back({f.n * 0.5f + f.u * (c.x - 0.5f) + f.v * (c.y - 0.5f), f.n, c});
    Quad(m, base, base + 1, base + 2, base + 3);
  }
  OrientOutward(m);
  return m;
}

MeshData BuildRoundedBox(int segmentsPerEdge) {
  const int k = std::max(1, segmentsPerEdge);
  MeshData m;
  // A cube-sphere whose every face grid has its middle column and row doubled: the two copies belong
  // to neighbouring corner patches, and the cells between them become the flat faces and the edges.
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  const int columns = 2 * k + 2;  // grid points per side
  auto coordinate = [k](int i, float& value, float& side) {
    // Points 0..k run from -1 to 0 on the negative side, k+1..2k+1 from 0 to 1 on the positive one.
    if (i <= k) {
      value = -1.0f + static_cast<float>(i) / static_cast<float>(k);
      side = -1;
    } else {
      value = static_cast<float>(i - k - 1) / static_cast<float>(k);
      side = 1;
    }
  };
  for (int face = 0; face < 6; ++face) {
    const Face& f = faces[face];
    const auto base = Index(m.vertices.size());
    for (int j = 0; j < columns; ++j) {
      for (int i = 0; i < columns; ++i) {
        float a, sa, b, sb;
        coordinate(i, a, sa);
        coordinate(j, b, sb);
        const Vec3 onCube = f.n + f.u * a + f.v * b;
        const Vec3 normal = glm::normalize(onCube);
        const Vec3 corner = (f.n + f.u * sa + f.v * sb) * 0.5f;
        m.vertices.push_back({corner, normal, Vec2(static_cast<float>(face), 0)});
      }
    }
    for (int j = 0; j + 1 < columns; ++j)
      for (int i = 0; i + 1 < columns; ++i) {
        const auto at = [&](int x, int y) { return base + Index(static_cast<size_t>(y * columns + x)); };
        Quad(m, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
      }
  }
  // Normals here are the patch directions; the flat cells have equal normals at different corners, so
  // orient by the placed shape at a small radius.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    auto placed = [&m](std::uint32_t i) { return m.vertices[i].position * 0.8f + m.vertices[i].normal * 0.1f; };
    const Vec3 a = placed(m.indices[t]), b = placed(m.indices[t + 1]), c = placed(m.indices[t + 2]);
    const Vec3 face = glm::cross(b - a, c - a);
    const Vec3 n = m.vertices[m.indices[t]].normal + m.vertices[m.indices[t + 1]].normal + m.vertices[m.indices[t + 2]].normal;
    if (glm::dot(face, n) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
  }
  return m;
}

MeshData BuildLathe(const std::vector<Vec2>& profile, int segments) {
  MeshData m;
  const int n = std::max(3, segments);
  const size_t rows = profile.size();
  if (rows < 2) return m;
  // Profile normals from the neighbouring points (pointing away from the axis).
  std::vector<Vec2> normals(rows);
  for (size_t i = 0; i < rows; ++i) {
    const Vec2 prev = profile[i == 0 ? 0 : i - 1];
    const Vec2 next = profile[i + 1 == rows ? rows - 1 : i + 1];
    const Vec2 tangent = next - prev;
    Vec2 normal(tangent.y, -tangent.x);
    if (glm::length(normal) < 1e-6f) normal = Vec2(1, 0);
    normals[i] = glm::normalize(normal);
  }
  // Poles: a point on the axis takes the axis direction.
  if (profile.front().x < 1e-5f) normals.front() = Vec2(0, -1);
  if (profile.back().x < 1e-5f) normals.back() = Vec2(0, 1);
  float total = 0;
  std::vector<float> along(rows, 0);
  for (size_t i = 1; i < rows; ++i) along[i] = total += glm::length(profile[i] - profile[i - 1]);
  for (size_t r = 0; r < rows; ++r) {
    for (int s = 0; s <= n; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(n);
      const float angle = u * 2 * kPi;
      // u = 0 at -z, a quarter turn at +x.
      const Vec3 around(std::sin(angle), 0, -std::cos(angle));
      const Vec3 position = around * profile[r].x + Vec3(0, profile[r].y, 0);
      const Vec3 normal = glm::normalize(around * normals[r].x + Vec3(0, normals[r].y, 0));
      m.vertices.push_back({position, normal, Vec2(u, total > 0 ? along[r] / total : 0)});
    }
  }
  const auto stride = static_cast<std::uint32_t>(n + 1);
  for (size_t r = 0; r + 1 < rows; ++r) {
    for (int s = 0; s < n; ++s) {
      const std::uint32_t a = Index(r) * stride + static_cast<std::uint32_t>(s);
      const std::uint32_t b = a + 1, c = a + stride + 1, d = a + stride;
      // Skip the degenerate halves at the poles.
      if (profile[r].x < 1e-5f) {
        m.indices.insert(m.indices.end(), {a, c, d});
      } else if (profile[r + 1].x < 1e-5f) {
        m.indices.insert(m.indices.end(), {a, b, c});
      } else {
        Quad(m, a, b, c, d);
      }
    }
  }
  OrientOutward(m);
  return m;
}

namespace {

// Points of an elliptic arc around `centre` from angle a0 to a1 (radians, 0 = +radius axis, pi/2 = up).
void Arc(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float a0, float a1, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    Vec2 p = centre + Vec2(std::cos(a) * radii.x, std::sin(a) * radii.y);
    p.x = std::max(0.0f, p.x);
    if (!out.empty() && glm::length(out.back() - p) < 1e-6f) continue;
    out.push_back(p);
  }
}

// Caps added as separate rings so the rim keeps a sharp edge.
void AddCap(MeshData& m, float y, float radius, int segments, bool up) {
  const auto centre = Index(m.vertices.size());
  const Vec3 n(0, up ? 1.0f : -1.0f, 0);
  m.vertices.push_back({Vec3(0, y, 0), n, Vec2(0.5f)});
  for (int s = 0; s <= segments; ++s) {
    const float angle = static_cast<float>(s) / static_cast<float>(segments) * 2 * kPi;
    const Vec3 around(std::sin(angle), 0, -std::cos(angle));
    m.vertices.push_back({around * radius + Vec3(0, y, 0), n, Vec2(0.5f + around.x * 0.5f, 0.5f - around.z * 0.5f)});
  }
  for (int s = 0; s < segments; ++s)
    m.indices.insert(m.indices.end(), {centre, centre + 1 + static_cast<std::uint32_t>(s), centre + 2 + static_cast<std::uint32_t>(s)});
}

}  // namespace

MeshData BuildSphere(int segments, int rings) {
  std::vector<Vec2> profile;
  Arc(profile, Vec2(0), Vec2(0.5f), -kPi / 2, kPi / 2, std::max(2, rings));
  return BuildLathe(profile, segments);
}

MeshData BuildCapsule(int segments, int rings) {
  // Radius 0.5 with its caps' centres at y = +-0.5: 1 across and 2 tall, so the caps stay round at an
  // even scale.
  std::vector<Vec2> profile;
  const int half = std::max(2, rings / 2);
  Arc(profile, Vec2(0, -0.5f), Vec2(0.5f), -kPi / 2, 0, half);
  Arc(profile, Vec2(0, 0.5f), Vec2(0.5f), 0, kPi / 2, half);
  return BuildLathe(profile, segments);
}

MeshData BuildCylinder(int segments) {
  MeshData m = BuildLathe({Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)}, segments);
  // The side's normals point straight out.
  for (auto& v : m.vertices) v.normal = glm::normalize(Vec3(v.position.x, 0, v.position.z));
  AddCap(m, 0.5f, 0.5f, std::max(3, segments), true);
  AddCap(m, -0.5f, 0.5f, std::max(3, segments), false);
  OrientOutward(m);
  return m;
}

MeshData BuildPlane() {
  MeshData m;
  const Vec3 n(0, 1, 0);
  m.vertices = {{Vec3(-0.5f, 0, -0.5f), n, Vec2(0, 0)},
                {Vec3(0.5f, 0, -0.5f), n, Vec2(1, 0)},
                {Vec3(0.5f, 0, 0.5f), n, Vec2(1, 1)},
                {Vec3(-0.5f, 0, 0.5f), n, Vec2(0, 1)}};
  Quad(m, 0, 1, 2, 3);
  OrientOutward(m);
  return m;
}

float BeanRadiusAt(float y) {
  // Bottom: an ellipse around y = 0.3 (radii 0.5, 0.3); middle: narrowing to 0.47 at 0.62; top: an
  // ellipse around 0.62 (radii 0.47, 0.38).
  y = std::clamp(y, 0.0f, 1.0f);
  if (y <= 0.3f) {
    const float d = (0.3f - y) / 0.3f;
    return 0.5f * std::sqrt(std::max(0.0f, 1 - d * d));
  }
  if (y <= 0.62f) return 0.5f + (0.47f - 0.5f) * (y - 0.3f) / 0.32f;
  const float d = (y - 0.62f) / 0.38f;
  return 0.47f * std::sqrt(std::max(0.0f, 1 - d * d));
}

MeshData BuildBean(int segments, int rings) {
  std::vector<Vec2> profile;
  const int quarter = std::max(2, rings / 3);
  Arc(profile, Vec2(0, 0.3f), Vec2(0.5f, 0.3f), -kPi / 2, 0, quarter);
  for (int i = 1; i < 4; ++i) {
    const float y = 0.3f + 0.32f * static_cast<float>(i) / 4.0f;
    profile.emplace_back(BeanRadiusAt(y), y);
  }
  Arc(profile, Vec2(0, 0.62f), Vec2(0.47f, 0.38f), 0, kPi / 2, quarter + 2);
  return BuildLathe(profile, segments);
}

}  // namespace render
