/*
 * Turns linear progress into eased progress with closed formulas. Eased settles both ends itself
 * and hands what lies strictly between to Curve, which picks the formula by enum value. No state
 * is kept, so calls may come in whatever order.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the classic overshoot: about 10 % past the end

// Four parabolas of equal steepness, shifted along t so that they meet. As n is d squared, the
// first reaches 1 at t = 1/d; the later ones dip to 0.75, 0.9375 and 0.984375. At t = 0.5 the
// second applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      const float u = 2 * t;
      if (t < 0.5f) return u * u * ((c + 1) * u - c) / 2;
      const float v = u - 2;
      return (v * v * ((c + 1) * v + c) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

}  // namespace

// A NaN progress gives 0 too, because its comparison with 0 is false.
float Eased(Ease ease, float t) {
  // Exact ends whatever the curve's rounding: a finished tween sits exactly on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Curve(ease, t);
}

}  // namespace platform
