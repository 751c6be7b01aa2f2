#pragma once

namespace render::shaders {

// GLSL ES 3.00, for OpenGL ES 3 and WebGL2 alike.

// Instanced shapes, lit by a sun and a sky/ground ambient, fading into the fog. Instances carry a 3 x 4
// model matrix (rows), colour, atlas rect and (edge radius, unlit, shine, rounded box).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The same for shapes in a plain colour: no texture lookup.
extern const char* const kLitPlainFragment;

// A grid over the screen at the far plane: the sky behind everything drawn.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// Flat quads: the interface, particles, shadows and world labels (see QuadVertex): shapes (pictures,
// rounded rects, borders), their shadows, the plain insides of panels, letters, and radial fills.
extern const char* const kQuadVertex;
extern const char* const kShapeFragment;
extern const char* const kShadowFragment;
extern const char* const kSolidFragment;
extern const char* const kTextFragment;
extern const char* const kRadialFragment;

// Opaque interface panels written into the depth buffer at the near plane before the scene, so the 3D
// behind them is never shaded.
extern const char* const kOccluderVertex;
extern const char* const kOccluderFragment;

// Full-screen passes over the rendered scene.
extern const char* const kPostVertex;
extern const char* const kRippleFragment;

}  // namespace render::shaders
