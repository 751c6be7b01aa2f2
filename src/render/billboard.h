#pragma once
#include "platform/math.h"
#include "render/quad_vertex.h"
#include "render/scene_buckets.h"
#include "render/sprite_source.h"

namespace render {

// A sprite quad in the world: facing the camera (around its centre, turned by `spin` radians in the
// screen plane), or lying on a surface with the given axes.
Quad Billboard(const ViewAxes& view, platform::Vec3 centre, platform::Vec2 size, float spin, const SpriteInfo& sprite,
               const platform::Color& color);
Quad FlatQuad(platform::Vec3 centre, platform::Vec3 axisU, platform::Vec3 axisV, platform::Vec2 size, const SpriteInfo& sprite,
              const platform::Color& color);
// A blurred disc lying flat (a soft shadow) of the given radius.
Quad SoftDisc(platform::Vec3 centre, float radius, float blur, const platform::Color& color);

}  // namespace render
