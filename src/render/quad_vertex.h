#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace render {

// What the fragment shader of flat things draws for a quad.
enum class QuadMode : std::uint8_t {
  Shape = 0,   // colour times a sprite, cut to a rounded rectangle (radius 0 and up), with an optional border;
               // below radius 0, the plain sprite
  Text = 1,    // a distance-field letter with an optional outline
  Shadow = 2,  // a blurred rounded rectangle
  Radial = 3,  // a Shape cut to a radial fill
  Solid = 4,   // the vertex colour alone: the inside of a plain panel, clear of its edge
};
inline constexpr float kRadialFieldMark = -1;

// One corner of a flat quad: the interface (canvas units, z = 0) and things in the world (particles,
// shadows, name labels) share it, so each is one draw of one buffer.
struct QuadVertex {
  float x = 0, y = 0, z = 0;
  float u = 0, v = 0;
  float localX = 0, localY = 0;  // from the shape's centre, in its own units
  float halfWidth = 0, halfHeight = 0;
  float radius = -1;  // corner radius; below 0 the quad is not cut
  float soft = 0;     // Shape: border width; Shadow: blur; Text: extra blur in field pixels;
                      // Radial: kRadialFieldMark when the sprite is a distance field
  float mode = 0;     // QuadMode
  float param = 5;    // Radial: the fill as RadialParam gives (4 and up: whole); Text: outline width in field pixels
  std::uint8_t color[4] = {255, 255, 255, 255};   // straight alpha
  std::uint8_t color2[4] = {0, 0, 0, 255};        // border or outline colour
};

// Quads are four vertices in the order bottom-left, bottom-right, top-right, top-left.
using Quad = std::array<QuadVertex, 4>;

void SetColor(std::uint8_t out[4], const platform::Color& c);
// The part of `whole` from `from` to `to`, as fractions of it across and up: every value taken where the
// piece's corners fall, so pieces of a quad draw what it draws.
Quad QuadPiece(const Quad& whole, platform::Vec2 from, platform::Vec2 to);
// Turns a sprite quad into one drawn from a distance field (the text program, no outline or blur).
void UseDistanceField(Quad& q);
// The shader's measure of a radial fill of `fill` (0..1 of a turn clockwise from the top): a
// pseudo-angle from 0 to 4 that grows with the angle and costs no trigonometry in the shader.
float RadialParam(float fill);

}  // namespace render
