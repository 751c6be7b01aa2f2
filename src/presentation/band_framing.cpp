#include "presentation/band_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quizdown {

namespace {

constexpr float kPitchStep = 0.25f;  // degrees: finer than a pixel's worth of turn on a phone screen
constexpr float kNear = 0.5f;

struct Basis {
  platform::Vec3 forward, up;
};

Basis BasisFor(float pitchDegrees) {
  const float a = glm::radians(pitchDegrees);
  return {{0, -std::sin(a), std::cos(a)}, {0, std::cos(a), std::sin(a)}};
}

// The tangent of half the vertical view that holds every point at this pitch; infinity when one is behind.
float NeededTan(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect, float pitchDegrees) {
  const Basis b = BasisFor(pitchDegrees);
  float need = 0;
  for (const BandPoint& p : points) {
    const float up = std::max(1e-3f, 1 - 2 * p.band.top), down = std::max(1e-3f, 1 - 2 * p.band.bottom);
    const float across = std::max(1e-3f, (1 - 2 * p.band.sides) * aspect);
    const platform::Vec3 q = p.at - eye;
    const float z = glm::dot(q, b.forward);
    if (z < kNear) return std::numeric_limits<float>::infinity();
    const float y = glm::dot(q, b.up) / z;
    const float x = std::abs(q.x) / z;
    need = std::max({need, y / up, -y / down, x / across});
  }
  return need;
}

}  // namespace

BandFit FitPointsInBand(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect, float minPitch, float maxPitch,
                        float minFov, float maxFov) {
  BandFit fit;
  float best = std::numeric_limits<float>::infinity();
  std::vector<std::pair<float, float>> needs;  // pitch, tangent needed
  for (float pitch = minPitch; pitch <= maxPitch + 1e-4f; pitch += kPitchStep) {
    needs.emplace_back(pitch, NeededTan(points, eye, aspect, pitch));
    best = std::min(best, needs.back().second);
  }
  // When the width decides the view, a range of pitches does about as well: take its middle, which
  // centres what is framed in its band rather than pushing it to one edge.
  float low = maxPitch, high = minPitch;
  for (const auto& [pitch, need] : needs)
    if (need <= best * 1.01f) {
      low = std::min(low, pitch);
      high = std::max(high, pitch);
    }
  const float bestPitch = low <= high ? (low + high) / 2 : (minPitch + maxPitch) / 2;
  fit.pitchDegrees = bestPitch;
  const float maxTan = std::tan(glm::radians(maxFov) / 2);
  fit.fits = best <= maxTan * 1.0001f;
  const float fov = std::isfinite(best) ? glm::degrees(2 * std::atan(best)) : maxFov;
  fit.fieldOfView = std::clamp(fov, minFov, maxFov);
  return fit;
}

bool ProjectForPitch(platform::Vec3 point, platform::Vec3 eye, float pitchDegrees, float fieldOfView, float aspect,
                     platform::Vec2* ndc) {
  const Basis b = BasisFor(pitchDegrees);
  const platform::Vec3 q = point - eye;
  const float z = glm::dot(q, b.forward);
  if (z <= 0) return false;
  const float t = std::tan(glm::radians(fieldOfView) / 2);
  *ndc = {q.x / z / (t * aspect), glm::dot(q, b.up) / z / t};
  return true;
}

}  // namespace quizdown
