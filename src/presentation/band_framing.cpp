#include "presentation/band_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
  // The need falls to a floor and rises again as the pitch turns through its range: a coarse pass over the
  // whole range, then fine ones only where the answer lies, find what a fine pass over all of it would.
  const auto need = [&](float pitch) { return NeededTan(points, eye, aspect, pitch); };
  const int fineSteps = std::max(0, static_cast<int>(std::floor((maxPitch - minPitch) / kPitchStep + 1e-3f)));
  const auto at = [&](int step) { return minPitch + static_cast<float>(step) * kPitchStep; };
  constexpr int kCoarse = 8;  // fine steps in a coarse one: 2 degrees
  int bestStep = 0;
  float best = std::numeric_limits<float>::infinity();
  for (int step = 0; step <= fineSteps; step += kCoarse) {
    const float n = need(at(step));
    if (n < best) {
      best = n;
      bestStep = step;
    }
  }
  for (int step = std::max(0, bestStep - kCoarse + 1); step <= std::min(fineSteps, bestStep + kCoarse - 1); ++step) {
    const float n = need(at(step));
    if (n < best) {
      best = n;
      bestStep = step;
    }
  }
  // When the width decides the view, a range of pitches does about as well: take its middle, which
  // centres what is framed in its band rather than pushing it to one edge. Each end is walked out coarsely
  // from the best pitch, then pinned down finely.
  const float good = best * 1.01f;
  const auto edge = [&](int direction) {
    int inside = bestStep;
    for (int step = bestStep + direction * kCoarse; step >= 0 && step <= fineSteps && need(at(step)) <= good; step += direction * kCoarse)
      inside = step;
    for (int step = inside + direction; step >= 0 && step <= fineSteps && need(at(step)) <= good; step += direction) inside = step;
    return inside;
  };
  BandFit fit;
  fit.pitchDegrees = std::isfinite(best) ? (at(edge(-1)) + at(edge(1))) / 2 : (minPitch + maxPitch) / 2;
  const float maxTan = std::tan(glm::radians(maxFov) / 2);
  fit.fits = best <= maxTan * 1.0001f;
  const float fov = std::isfinite(best) ? glm::degrees(2 * std::atan(best)) : maxFov;
  fit.fieldOfView = std::clamp(fov, minFov, maxFov);
  return fit;
}

float FieldOfViewToHold(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect, float pitchDegrees) {
  const float need = NeededTan(points, eye, aspect, pitchDegrees);
  return std::isfinite(need) ? glm::degrees(2 * std::atan(need)) : 180.0f;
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
