#pragma once
#include <vector>

#include "platform/math.h"

namespace quizdown {

// The part of the screen a camera frames what must be read into: shares of the screen's height kept clear
// at the top (the round display) and at the bottom, and of its width at each side.
struct ScreenBand {
  float top = 0;
  float bottom = 0;
  float sides = 0;
};

// A point to frame and the band it must lie in.
struct BandPoint {
  platform::Vec3 at{0};
  ScreenBand band;
};

struct BandFit {
  float pitchDegrees = 0;  // turned down from looking straight along +z
  float fieldOfView = 60;  // vertical, degrees, within the limits asked
  bool fits = false;       // every point lies in the band (false: the widest view allowed, still short)
};

// A camera at `eye` looking along +z, turned down by a pitch in [minPitch, maxPitch]: the pitch that lets
// the narrowest vertical field of view hold every point inside its band on a screen `aspect` wide (width
// over height), and that field of view, clamped to [minFov, maxFov]. The narrowest view shows what is
// framed the largest, so text on it reads best on any screen shape.
BandFit FitPointsInBand(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect, float minPitch, float maxPitch,
                        float minFov, float maxFov);

// The narrowest vertical field of view (degrees) that holds every point in its band from a camera at
// `eye` turned down by `pitchDegrees`; 180 when some point is behind the camera.
float FieldOfViewToHold(const std::vector<BandPoint>& points, platform::Vec3 eye, float aspect, float pitchDegrees);

// Where a point lands in normalised screen coordinates (-1..1 each way, y up) for that pose, or false
// when it is behind the camera.
bool ProjectForPitch(platform::Vec3 point, platform::Vec3 eye, float pitchDegrees, float fieldOfView, float aspect,
                     platform::Vec2* ndc);

}  // namespace quizdown
