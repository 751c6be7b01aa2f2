#include "presentation/band_framing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// The framed points laid out for the pitch search: each point's offset from the eye and its band's
// limits, worked out once per fit rather than once per pitch tried, in rows the compiler can vectorise.
// Kept per thread so a fit allocates nothing once the rows have grown.
struct FitRows {
  std::vector<float> y, z, x;         // offset from the eye (x as its size)
  std::vector<float> up, down, across;  // the band's room above, below and to the side of the axis
  std::vector<float> need;             // per point, for the pitch being tried
  std::vector<float> memo;             // need by pitch step, NaN where not yet worked out
  // The pitched axes by step, for the range last searched: the same for every fit of one camera.
  float basisFrom = std::numeric_limits<float>::quiet_NaN();
  std::vector<Basis> basis;
  // The last fit and what it was asked: a camera standing still asks the same again.
  std::vector<BandPoint> lastPoints;
  float lastAsked[8] = {};
  bool hasLast = false;
  BandFit last;
};

thread_local FitRows rows;

void LayOut(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect) {
  const size_t n = points.size();
  for (auto* row : {&rows.y, &rows.z, &rows.x, &rows.up, &rows.down, &rows.across, &rows.need}) row->resize(n);
  for (size_t i = 0; i < n; ++i) {
    const BandPoint& p = points[i];
    const platform::Vec3 q = p.at - eye;
    rows.x[i] = std::abs(q.x);
    rows.y[i] = q.y;
    rows.z[i] = q.z;
    rows.up[i] = std::max(1e-3f, 1 - 2 * p.band.top);
    rows.down[i] = std::max(1e-3f, 1 - 2 * p.band.bottom);
    rows.across[i] = std::max(1e-3f, (1 - 2 * p.band.sides) * aspect);
  }
}

// The tangent of half the vertical view that holds every point at this pitch; infinity when one is behind.
// The same sums and quotients, in the same order, as projecting each point on the pitched axes.
float NeededTan(const Basis& b) {
  const float fy = b.forward.y, fz = b.forward.z, uy = b.up.y, uz = b.up.z;
  const size_t n = rows.need.size();
  const float* __restrict qy = rows.y.data();
  const float* __restrict qz = rows.z.data();
  const float* __restrict qx = rows.x.data();
  const float* __restrict up = rows.up.data();
  const float* __restrict down = rows.down.data();
  const float* __restrict across = rows.across.data();
  float* __restrict need = rows.need.data();
  int behind = 0;
  for (size_t i = 0; i < n; ++i) {
    const float z = qy[i] * fy + qz[i] * fz;
    behind |= z < kNear;
    const float y = (qy[i] * uy + qz[i] * uz) / z;
    const float x = qx[i] / z;
    const float above = y / up[i], below = -y / down[i], side = x / across[i];
    const float m = above < below ? below : above;
    need[i] = m < side ? side : m;
  }
  if (behind) return std::numeric_limits<float>::infinity();
  float most = 0;
  for (size_t i = 0; i < n; ++i) most = std::max(most, need[i]);
  return most;
}

}  // namespace

BandFit FitPointsInBand(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect, float minPitch, float maxPitch,
                        float minFov, float maxFov) {
  // The need falls to a floor and rises again as the pitch turns through its range: a coarse pass over the
  // whole range, then fine ones only where the answer lies, find what a fine pass over all of it would.
  // Each pitch step is worked out at most once.
  const float asked[8] = {eye.x, eye.y, eye.z, aspect, minPitch, maxPitch, minFov, maxFov};
  const bool same = rows.hasLast && rows.lastPoints.size() == points.size() &&
                    std::memcmp(rows.lastPoints.data(), points.data(), points.size() * sizeof(BandPoint)) == 0 &&
                    std::memcmp(rows.lastAsked, asked, sizeof asked) == 0;
  if (same) return rows.last;
  LayOut(points, eye, aspect);
  const int fineSteps = std::max(0, static_cast<int>(std::floor((maxPitch - minPitch) / kPitchStep + 1e-3f)));
  const auto at = [&](int step) { return minPitch + static_cast<float>(step) * kPitchStep; };
  const size_t stepCount = static_cast<size_t>(fineSteps) + 1;
  if (std::memcmp(&rows.basisFrom, &minPitch, sizeof minPitch) != 0 || rows.basis.size() != stepCount) {
    rows.basis.resize(stepCount);
    for (size_t step = 0; step < stepCount; ++step) rows.basis[step] = BasisFor(at(static_cast<int>(step)));
    rows.basisFrom = minPitch;
  }
  rows.memo.assign(stepCount, std::numeric_limits<float>::quiet_NaN());
  const auto need = [&](int step) {
    float& n = rows.memo[static_cast<size_t>(step)];
    if (std::isnan(n)) n = NeededTan(rows.basis[static_cast<size_t>(step)]);
    return n;
  };
  constexpr int kCoarse = 8;  // fine steps in a coarse one: 2 degrees
  int bestStep = 0;
  float best = std::numeric_limits<float>::infinity();
  for (int step = 0; step <= fineSteps; step += kCoarse) {
    const float n = need(step);
    if (n < best) {
      best = n;
      bestStep = step;
    }
  }
  for (int step = std::max(0, bestStep - kCoarse + 1); step <= std::min(fineSteps, bestStep + kCoarse - 1); ++step) {
    const float n = need(step);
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
    for (int step = bestStep + direction * kCoarse; step >= 0 && step <= fineSteps && need(step) <= good; step += direction * kCoarse)
      inside = step;
    for (int step = inside + direction; step >= 0 && step <= fineSteps && need(step) <= good; step += direction) inside = step;
    return inside;
  };
  BandFit fit;
  fit.pitchDegrees = std::isfinite(best) ? (at(edge(-1)) + at(edge(1))) / 2 : (minPitch + maxPitch) / 2;
  const float maxTan = std::tan(glm::radians(maxFov) / 2);
  fit.fits = best <= maxTan * 1.0001f;
  const float fov = std::isfinite(best) ? glm::degrees(2 * std::atan(best)) : maxFov;
  fit.fieldOfView = std::clamp(fov, minFov, maxFov);
  rows.lastPoints.assign(points.begin(), points.end());
  std::memcpy(rows.lastAsked, asked, sizeof asked);
  rows.hasLast = true;
  rows.last = fit;
  return fit;
}

float FieldOfViewToHold(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect, float pitchDegrees) {
  LayOut(points, eye, aspect);
  const float need = NeededTan(BasisFor(pitchDegrees));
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
