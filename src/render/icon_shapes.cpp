/*
 * Draws the hats as signed distances at a point: std::min joins parts, Cut removes one from
 * another, and the sign tells inside from outside. Order matters, as a gap cut into one part is
 * filled again by whatever is joined over it later. The functions keep no state, so a point's
 * result depends on nothing but the point.
 */
#include "render/icon_shapes.h"

namespace render::icons {

float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  const Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  // Gives the offset from the closest point of an edge; the clamp stops that point at the corners.
  // Corners must differ, or the division is by zero.
  auto nearest = [](Vec2 v, Vec2 e) { return v - e * std::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f); };
  const Vec2 q0 = nearest(v0, e0), q1 = nearest(v1, e1), q2 = nearest(v2, e2);
  // The sign of the turn lets corners come in either order. For (0,0), (1,0), (0,1) it is -1,
  // which makes the three edge tests positive inside.
  const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
  // Squared distances are enough to find the nearest edge, leaving a single square root for the
  // end.
  const float d = std::min({glm::dot(q0, q0), glm::dot(q1, q1), glm::dot(q2, q2)});
  const bool inside = s * (v0.x * e0.y - v0.y * e0.x) > 0 && s * (v1.x * e1.y - v1.y * e1.x) > 0 &&
                      s * (v2.x * e2.y - v2.y * e2.x) > 0;
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

namespace {

// A thin horizontal gap at height y, to set a band apart from what it is sewn to.
float Groove(Vec2 p, float y) { return RoundBox(p - Vec2(0, y), {1, 0.03f}, 0); }

// The upper half of a disc, standing on y = base.
float Dome(Vec2 p, float base, float radius) { return std::max(Circle(p, {0, base}, radius), base - p.y); }

}  // namespace

float PartyHat(Vec2 p) {
  const float cone = Triangle(p, {-0.55f, -0.7f}, {0.55f, -0.7f}, {0, 0.62f});
  const float stripes = std::min(Groove(p, -0.25f), Groove(p, 0.15f));
  // The stripes are cut from the cone before the ball and the base join, so those stay whole.
  return std::min({Cut(cone, stripes), Circle(p, {0, 0.72f}, 0.17f), RoundBox(p - Vec2(0, -0.74f), {0.64f, 0.09f}, 0.08f)});
}

float Beanie(Vec2 p) {
  const float dome = Dome(p, -0.3f, 0.66f);
  const float band = RoundBox(p - Vec2(0, -0.48f), {0.74f, 0.17f}, 0.08f);
  // The dome ends at -0.3 and the band's top is at -0.31, so a groove from -0.31 to -0.25 parts
  // them. It is cut after they join, or one could fill the other's gap.
  return std::min({Cut(std::min(dome, band), Groove(p, -0.28f)), Circle(p, {0, 0.5f}, 0.18f)});
}

float ChefHat(Vec2 p) {
  const float puff = std::min({Circle(p, {-0.4f, 0.22f}, 0.33f), Circle(p, {0.4f, 0.22f}, 0.33f), Circle(p, {0, 0.4f}, 0.4f)});
  const float body = RoundBox(p - Vec2(0, -0.2f), {0.44f, 0.32f}, 0.05f);
  const float band = RoundBox(p - Vec2(0, -0.64f), {0.48f, 0.13f}, 0.05f);
  return Cut(std::min({puff, body, band}), Groove(p, -0.48f));
}

float CowboyHat(Vec2 p) {
  // The circle reaches down to 0.40 and the crown's top is at 0.42, which leaves a shallow dent.
  const float crown = Cut(RoundBox(p - Vec2(0, 0), {0.44f, 0.42f}, 0.2f), Circle(p, {0, 0.56f}, 0.16f));
  const float brim = RoundBox(p - Vec2(0, -0.46f), {0.92f, 0.1f}, 0.1f);
  return std::min(Cut(crown, Groove(p, -0.22f)), brim);
}

float VikingHelmet(Vec2 p) {
  const float dome = Dome(p, -0.3f, 0.58f);
  const float rim = RoundBox(p - Vec2(0, -0.4f), {0.68f, 0.11f}, 0.06f);
  // Mirroring x draws both horns from one. Its two segments meet at (0.78, 0.3), thinning from
  // 0.12 to 0.07.
  const Vec2 side(std::abs(p.x), p.y);
  const float horn = std::min(Segment(side, {0.5f, -0.05f}, {0.78f, 0.3f}) - 0.12f, Segment(side, {0.78f, 0.3f}, {0.72f, 0.72f}) - 0.07f);
  return std::min({Cut(dome, Groove(p, -0.27f)), rim, horn});
}

float Crown(Vec2 p) {
  // The base's top, at -0.32, overlaps the peaks' feet at -0.36, so no seam shows.
  const float base = RoundBox(p - Vec2(0, -0.48f), {0.72f, 0.16f}, 0.04f);
  const float peaks = std::min({Triangle(p, {-0.72f, -0.36f}, {-0.12f, -0.36f}, {-0.62f, 0.45f}),
                                Triangle(p, {-0.36f, -0.36f}, {0.36f, -0.36f}, {0, 0.58f}),
                                Triangle(p, {0.12f, -0.36f}, {0.72f, -0.36f}, {0.62f, 0.45f})});
  const float jewels = std::min({Circle(p, {-0.62f, 0.5f}, 0.1f), Circle(p, {0, 0.64f}, 0.11f), Circle(p, {0.62f, 0.5f}, 0.1f)});
  return std::min({Cut(base, Circle(p, {0, -0.48f}, 0.08f)), peaks, jewels});
}

float TopHat(Vec2 p) {
  const float crown = RoundBox(p - Vec2(0, 0.12f), {0.42f, 0.56f}, 0.06f);
  const float brim = RoundBox(p - Vec2(0, -0.52f), {0.76f, 0.09f}, 0.09f);
  return std::min(Cut(crown, Groove(p, -0.26f)), brim);
}

float WizardHat(Vec2 p) {
  const float cone = Triangle(p, {-0.5f, -0.55f}, {0.5f, -0.55f}, {0.2f, 0.88f});
  const float brim = RoundBox(p - Vec2(0, -0.62f), {0.88f, 0.09f}, 0.09f);
  // Dividing the point shrinks the star to 0.26 of its size; multiplying the result turns it back
  // into this square's units, to match the cone's distance.
  const float star = Star((p - Vec2(0, -0.12f)) / 0.26f) * 0.26f;
  return std::min(Cut(cone, star), brim);
}

}  // namespace render::icons
