#include "render/occluder_set.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

namespace render {

using platform::Vec3;
using platform::Vec4;

void OccluderSet::Add(const platform::Mat4& model, float edgeRadius, Vec3 camera) {
  if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) return;
  Panel p;
  p.toLocal = glm::inverse(model);
  p.camera = Vec3(p.toLocal * Vec4(camera, 1));
  if (std::abs(p.camera.z) <= 0.5f) return;
  p.faceZ = p.camera.z < 0 ? -0.5f : 0.5f;
  // The rounded edges leave the face flat this far from its middle (as the vertex shader pulls them in).
  const float scaleX = glm::length(Vec3(model[0])), scaleY = glm::length(Vec3(model[1]));
  const float radius = std::max(edgeRadius, 0.0f);
  p.halfX = 0.5f - std::min(radius / std::max(scaleX, 1e-6f), 0.5f);
  p.halfY = 0.5f - std::min(radius / std::max(scaleY, 1e-6f), 0.5f);
  if (p.halfX <= 0 || p.halfY <= 0) return;
  panels_.push_back(p);
}

bool OccluderSet::Hides(Vec3 min, Vec3 max) const {
  for (const Panel& p : panels_) {
    bool hidden = true;
    for (int k = 0; k < 8 && hidden; ++k) {
      const Vec3 corner(k & 1 ? max.x : min.x, k & 2 ? max.y : min.y, k & 4 ? max.z : min.z);
      const Vec3 q(p.toLocal * Vec4(corner, 1));
      // Strictly beyond the face from the camera, and seen through its flat part.
      if ((q.z - p.faceZ) * (p.camera.z - p.faceZ) >= 0) {
        hidden = false;
        break;
      }
      const float t = (p.faceZ - p.camera.z) / (q.z - p.camera.z);
      const float x = p.camera.x + (q.x - p.camera.x) * t, y = p.camera.y + (q.y - p.camera.y) * t;
      hidden = std::abs(x) < p.halfX && std::abs(y) < p.halfY;
    }
    if (hidden) return true;
  }
  return false;
}

}  // namespace render
