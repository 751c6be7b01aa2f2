/*
 * Turns vertex and instance data into pixels for the sky, the lit shapes, the flat quads and the
 * full-screen passes; the strings are GLSL compiled at run time, so a mistake in one passes the
 * C++ build. One vertex stage may serve several fragments: the lit one feeds two and the quad one
 * five, matched by the names and types of their varyings, so a changed output has to change in
 * each reader. Attribute locations are fixed here and must agree with the vertex buffers. Colours
 * with transparency leave premultiplied by alpha, so blending must add the source as it is and
 * scale the target by one minus alpha.
 */
#include "render/shader_sources.h"

namespace render::shaders {

// Lighting is worked out per vertex: the shapes are small or flat-faced, and a software rasteriser pays
// for every instruction of every pixel.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iUvRect;
layout(location = 8) in vec4 iParams;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFog;
// The rounded box's faces, as mesh_data builds them: right and up seen from outside.
const vec3 kFaceU[6] = vec3[6](vec3(1, 0, 0), vec3(-1, 0, 0), vec3(0, 0, 1), vec3(0, 0, -1), vec3(1, 0, 0), vec3(1, 0, 0));
const vec3 kFaceV[6] = vec3[6](vec3(0, 1, 0), vec3(0, 1, 0), vec3(0, 1, 0), vec3(0, 1, 0), vec3(0, 0, 1), vec3(0, 0, -1));
uniform vec3 uFogColor;
// The fragment only does picture * vTint + vAdd: colour, light and fog are folded in here, as few
// values as possible crossing over (each costs the rasteriser per pixel).
out vec2 vUv;
out vec4 vTint;
out vec3 vAdd;
void main() {
  vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x);
  vec3 c1 = vec3(iRow0.y, iRow1.y, iRow2.y);
  vec3 c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
  vec3 origin = vec3(iRow0.w, iRow1.w, iRow2.w);
  vec3 scale = max(vec3(length(c0), length(c1), length(c2)), vec3(1e-6));
  vec3 local = aPosition;
  vec3 n = aNormal / (scale * scale);
  vec2 uv = aUv;
  if (iParams.w > 0.5) {
    // Rounded box: corners pulled in by the radius, the round part added back in world units. Its uv
    // holds the face; the picture spans the face as placed.
    vec3 r = min(vec3(max(iParams.x, 0.0)) / scale, vec3(0.5));
    local = aPosition * (1.0 - 2.0 * r) + aNormal * r;
    n = aNormal / scale;
    int face = int(aUv.x + 0.5);
    uv = vec2(dot(local, kFaceU[face]), dot(local, kFaceV[face])) + 0.5;
  }
  mat3 m = mat3(c0, c1, c2);
  vec3 world = m * local + origin;
  vec3 normal = normalize(m * n);
  vec3 toEye = uCameraPosition - world;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 1e-4);
  // Wrapped diffuse keeps the shadow side soft, as painted toys look; a little shine and a sky rim.
  float diffuse = clamp(dot(normal, uToSun) * 0.75 + 0.25, 0.0, 1.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
  float nh = max(dot(normal, normalize(uToSun + v)), 0.0);
  float s2 = nh * nh, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
  float shine = s32 * s8 * iParams.z;
  float edge = 1.0 - max(dot(normal, v), 0.0);
  float rim = edge * edge * edge * 0.22;
  bool unlit = iParams.y > 0.5;
  vec3 light = unlit ? vec3(1.0) : ambient + uSunColor * diffuse;
  vec3 glow = unlit ? vec3(0.0) : uSunColor * shine + uAmbientSky * rim;
  float fog = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) * uFog.z;
  // Premultiplied by the colour's alpha for the blended pass; opaque shapes have alpha 1.
  vTint = vec4(iColor.rgb * light * (1.0 - fog) * iColor.a, iColor.a);
  vAdd = (glow * (1.0 - fog) + uFogColor * fog) * iColor.a;
  vUv = mix(iUvRect.xy, iUvRect.zw, uv);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The atlas picture is premultiplied, and vTint and vAdd already carry the colour's alpha. Shine,
// rim and fog ignore the picture's colour, so vAdd is scaled by its alpha alone; without that, fog
// would show in the clear parts of a cut-out. With a half-clear white texel (0.5 in all four
// channels), a tint of 0.8 with alpha 1 and an added 0.1, each colour channel is 0.5 * 0.8 + 0.1 *
// 0.5 = 0.45, at alpha 0.5.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vTint;
in vec3 vAdd;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() {
  vec4 tex = texture(uAtlas, vUv);
  outColor = vec4(tex.rgb * vTint.rgb + vAdd * tex.a, tex.a * vTint.a);
}
)";

// The sky is a grid over the screen at the far plane with its colour worked out per vertex: a smooth
// gradient needs no more, and the pixels stay cheap.
const char* const kLitPlainFragment = R"(#version 300 es
precision highp float;
in vec4 vTint;
in vec3 vAdd;
out vec4 outColor;
void main() { outColor = vec4(vTint.rgb + vAdd, vTint.a); }
)";

// Each grid point is carried back to the far plane, divided by w to undo the perspective, and made
// a direction from the camera, so the inverse matrix and camera position must belong to the same
// view. The zenith colour is reached at h = 4/9, about 26 degrees up, and the ground colour at h =
// -0.25. The sun's glow is a twelfth power, which needs uToSun at unit length: 30 degrees away it
// adds only about 0.04 of the sun's colour. Depth comes out as exactly 1, so a strict less-than
// test against a buffer cleared to 1 would reject the sky.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec3 vSky;
void main() {
  vec4 far = uInverseViewProjection * vec4(aPosition, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
  float h = dir.y;
  // Deep blue soon above the horizon, as a phone held upright shows little of the sky.
  vec3 sky = h >= 0.0 ? mix(uHorizon, uZenith, min(sqrt(h) * 1.5, 1.0)) : mix(uHorizon, uGround, sqrt(min(-h * 4.0, 1.0)));
  float s1 = max(dot(dir, uToSun), 0.0);
  float s2 = s1 * s1, s4 = s2 * s2, s8 = s4 * s4;
  vSky = sky + uSunColor * (s8 * s4 * 0.22);
  gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

// Alpha is 1, so the sky replaces what was there even with blending on. A bright horizon plus the
// sun's glow may pass 1, which an ordinary 8-bit target clamps.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vSky;
out vec4 outColor;
void main() { outColor = vec4(vSky, 1.0); }
)";

// The corners of a quad must share aShape and aMode, or the values drift across it, while colours
// may differ for a gradient. aLocal is measured from the rect's centre in the units of aShape,
// whose xy is the half size and z the corner radius. The meaning of w depends on the fragment:
// border width, shadow blur, extra softness of letters, or, when negative, a distance-field sprite
// in a radial fill. With a border of 3, a point 2 inside the edge takes aColor2 and one 4 inside
// takes aColor. For radial fills aMode.y is the end angle: 1 is right, 2 bottom, 3 left.
const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec2 aMode;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aColor2;
uniform mat4 uMatrix;
out vec2 vUv;
out vec2 vLocal;
out vec4 vShape;
out vec2 vMode;
out vec4 vColor;
out vec4 vColor2;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vShape = aShape;
  vMode = aMode;
  vColor = aColor;
  vColor2 = aColor2;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The version line must stay first in the source, so nothing may be put before it. RoundBox gives
// the distance to the outline, negative inside: for a half size of (10, 5) and radius 2, the
// centre gives -5, the middle of the right side 0 and the sharp corner about 0.83, which is
// outside. The radius must not exceed the smaller half size, or the outline no longer fits the
// rect. Fields store the outline as 128 of 255, hence the 0.502 taken off before uFieldScale is
// applied.
#define QUAD_INPUTS \
  "#version 300 es\n" \
  "precision highp float;\n" \
  "in vec2 vUv;\n" \
  "in vec2 vLocal;\n" \
  "in vec4 vShape;\n" \
  "in vec2 vMode;\n" \
  "in vec4 vColor;\n" \
  "in vec4 vColor2;\n" \
  "uniform sampler2D uAtlas;\n" \
  "uniform sampler2D uFields;\n" \
  "uniform float uFieldScale;\n" \
  "out vec4 outColor;\n" \
  "vec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }\n" \
  "float RoundBox(vec2 p, vec2 halfSize, float r) {\n" \
  "  vec2 q = abs(p) - halfSize + r;\n" \
  "  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;\n" \
  "}\n"

// Pictures, rounded shapes and their borders, in one program so the interface draws in few batches; the
// parts share the distance to the rect.
const char* const kShapeFragment = QUAD_INPUTS R"(
void main() {
  vec4 main = Premultiplied(vColor);
  float d = RoundBox(vLocal, vShape.xy, max(vShape.z, 0.0));
  float aa = max(fwidth(d), 1e-4);
  vec4 c = main * texture(uAtlas, vUv);
  if (vShape.w > 0.0) c = mix(Premultiplied(vColor2), c, clamp(0.5 - (d + vShape.w) / aa, 0.0, 1.0));
  float mask = vShape.z >= 0.0 ? clamp(0.5 - d / aa, 0.0, 1.0) : 1.0;
  outColor = c * mask;
}
)";

// A soft shadow: the blurred rect alone, no picture.
const char* const kShadowFragment = QUAD_INPUTS R"(
void main() {
  float d = RoundBox(vLocal, vShape.xy, max(vShape.z, 0.0));
  outColor = Premultiplied(vColor) * (1.0 - smoothstep(-vShape.w, vShape.w, d));
}
)";

// The inside of a plain panel: its colour, nothing to work out.
const char* const kSolidFragment = QUAD_INPUTS R"(
void main() { outColor = Premultiplied(vColor); }
)";

// A shape cut to a radial fill: the fill is compared as a pseudo-angle 0..4, clockwise from the top, with
// no trigonometry.
const char* const kRadialFragment = QUAD_INPUTS R"(
void main() {
  float d = RoundBox(vLocal, vShape.xy, max(vShape.z, 0.0));
  float aa = max(fwidth(d), 1e-4);
  vec4 tex;
  if (vShape.w < 0.0) {
    // A distance-field sprite: the distance to the outline, as in the letters.
    float dist = (texture(uFields, vUv).r - 0.502) * uFieldScale;
    float w = max(fwidth(dist) * 0.75, 0.02);
    tex = vec4(smoothstep(-w, w, dist));
  } else {
    tex = texture(uAtlas, vUv);
  }
  vec4 c = Premultiplied(vColor) * tex;
  float up = vLocal.y, right = vLocal.x;
  float sum = max(abs(up) + abs(right), 1e-6);
  float t = right / sum;
  float angle = up >= 0.0 ? (right >= 0.0 ? t : 4.0 + t) : 2.0 - t;
  float fill = clamp((vMode.y - angle) * sum / max(length(fwidth(vLocal)), 1e-4) + 0.5, 0.0, 1.0);
  outColor = c * clamp(0.5 - d / aa, 0.0, 1.0) * fill;
}
)";

// The field is the distance to the letter's outline, positive inside.
const char* const kTextFragment = QUAD_INPUTS R"(
void main() {
  float dist = (texture(uFields, vUv).r - 0.502) * uFieldScale;
  float w = max(fwidth(dist) * 0.75, 0.02) + vShape.w;
  float fill = smoothstep(-w, w, dist);
  vec4 main = Premultiplied(vColor);
  outColor = vMode.y > 0.0 ? mix(Premultiplied(vColor2), main, fill) * smoothstep(-w, w, dist + vMode.y) : main * fill;
}
)";

// Only x and y are kept from the matrix and w is set to 1, so uMatrix must be a flat projection
// without perspective. With z at -1 the panel gets the nearest depth, and whatever is depth-tested
// after it fails there, the sky included.
const char* const kOccluderVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uMatrix;
void main() { gl_Position = vec4((uMatrix * vec4(aPosition, 1.0)).xy, -1.0, 1.0); }
)";

// Depth is the useful result here; the colour is a plain zero, which reaches the target only if
// colour writes are on. The precision line is required, as fragment shaders in this language have
// no default for floats.
const char* const kOccluderFragment = R"(#version 300 es
precision mediump float;
out vec4 outColor;
void main() { outColor = vec4(0.0); }
)";

// Positions are already in clip space, and depth is 0.5, so a depth test left on could reject the
// pass. No coordinates are handed on: the ripple works from gl_FragCoord, so uCenter is in pixels
// from the bottom left and uResolution must be the target's size. uScene must not be the texture
// being drawn into.
const char* const kPostVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

// The ripple: rings running out from the press, bending the picture by up to _Amount pixels (measured on
// a 960-pixel-tall screen, scaled with the real one) and dying away with distance.
const char* const kRippleFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uScene;
uniform vec2 uResolution;
uniform vec2 uCenter;
uniform float uAmount;
uniform float uTime;
out vec4 outColor;
void main() {
  vec2 p = gl_FragCoord.xy;
  float unit = uResolution.y / 960.0;
  vec2 d = p - uCenter;
  float dist = length(d);
  float wave = sin(dist / (22.0 * unit) - uTime * 12.0);
  float falloff = exp(-dist / (uResolution.y * 0.3));
  vec2 offset = dist > 0.5 ? d / dist * wave * uAmount * unit * falloff : vec2(0.0);
  outColor = texture(uScene, clamp((p + offset) / uResolution, vec2(0.0), vec2(1.0)));
}
)";

}  // namespace render::shaders
