#pragma once
// Signed distances (negative inside) of the built-in icons' shapes over a square of -1..1, y up.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/math.h"

namespace render::icons {

using platform::Vec2;

inline float Segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

inline float Star(Vec2 p) {
  // Five points: distance to the polygon through outer and inner corners, signed by a winding test.
  constexpr int kPoints = 5;
  const float outer = 0.95f, inner = 0.42f;
  Vec2 corners[2 * kPoints];
  for (int i = 0; i < 2 * kPoints; ++i) {
    const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / kPoints);
    const float r = i % 2 == 0 ? outer : inner;
    corners[i] = Vec2(std::cos(a), std::sin(a)) * r;
  }
  float d = 1e9f;
  bool inside = false;
  for (int i = 0, j = 2 * kPoints - 1; i < 2 * kPoints; j = i++) {
    d = std::min(d, Segment(p, corners[j], corners[i]));
    if ((corners[i].y > p.y) != (corners[j].y > p.y) &&
        p.x < (corners[j].x - corners[i].x) * (p.y - corners[i].y) / (corners[j].y - corners[i].y) + corners[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

// A box of half size `half` with corners rounded by `r`, centred at the origin.
inline float RoundBox(Vec2 p, Vec2 half, float r) {
  const Vec2 q = glm::abs(p) - half + Vec2(r);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

inline float Cut(float shape, float hole) { return std::max(shape, -hole); }

inline float Circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// A triangle through three corners.
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);

// The shop's hats, each seen from the front.
float PartyHat(Vec2 p);
float Beanie(Vec2 p);
float ChefHat(Vec2 p);
float CowboyHat(Vec2 p);
float VikingHelmet(Vec2 p);
float Crown(Vec2 p);
float TopHat(Vec2 p);
float WizardHat(Vec2 p);

}  // namespace render::icons
