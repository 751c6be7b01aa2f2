/*
 * Builds textured quads in world space. FlatQuad does the work for any pair of axes; Billboard
 * first derives those axes from the camera, and SoftDisc lays the quad in the XZ plane and then
 * overwrites the shape fields.
 */
#include "render/billboard.h"

#include <cmath>

namespace render {

using platform::Vec2;
using platform::Vec3;

Quad FlatQuad(Vec3 centre, Vec3 axisU, Vec3 axisV, Vec2 size, const SpriteInfo& sprite, const platform::Color& color) {
  const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // In the same corner order as signs: (-1, -1) takes uvMin and (1, 1) takes uvMax.
  const Vec2 uv[4] = {sprite.uvMin, {sprite.uvMax.x, sprite.uvMin.y}, sprite.uvMax, {sprite.uvMin.x, sprite.uvMax.y}};
  Quad q;
  for (int k = 0; k < 4; ++k) {
    QuadVertex& v = q[static_cast<size_t>(k)];
    const Vec3 p = centre + axisU * (signs[k].x * size.x * 0.5f) + axisV * (signs[k].y * size.y * 0.5f);
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    v.u = uv[k].x;
    v.v = uv[k].y;
    v.localX = signs[k].x * size.x * 0.5f;
    v.localY = signs[k].y * size.y * 0.5f;
    v.halfWidth = size.x * 0.5f;
    v.halfHeight = size.y * 0.5f;
    v.radius = -1;
    v.mode = static_cast<float>(QuadMode::Shape);
    SetColor(v.color, color);
  }
  if (sprite.distanceField) UseDistanceField(q);
  return q;
}

Quad Billboard(const ViewAxes& view, Vec3 centre, Vec2 size, float spin, const SpriteInfo& sprite, const platform::Color& color) {
  const float c = std::cos(spin), s = std::sin(spin);
  // Turns both axes together, so they stay at right angles. At a quarter turn u becomes up and v
  // becomes minus right.
  const Vec3 u = view.right * c + view.up * s;
  const Vec3 v = -view.right * s + view.up * c;
  return FlatQuad(centre, u, v, size, sprite, color);
}

Quad SoftDisc(Vec3 centre, float radius, float blur, const platform::Color& color) {
  // The quad must reach past the radius to hold the blur. Radius 1 and blur 0.4 give a quad
  // reaching 1.4 from the centre and a shape of half size 0.8.
  const float half = radius + blur;
  Quad q = FlatQuad(centre, Vec3(1, 0, 0), Vec3(0, 0, 1), Vec2(half * 2), SpriteInfo{}, color);
  for (QuadVertex& v : q) {
    v.halfWidth = v.halfHeight = radius - blur * 0.5f;
    v.radius = radius - blur * 0.5f;
    v.soft = blur;
    v.mode = static_cast<float>(QuadMode::Shadow);
  }
  return q;
}

}  // namespace render
