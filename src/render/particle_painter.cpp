/*
 * Draws a particle effect as a pure function of its moment: no particle is stored between frames.
 * PaintParticles turns the kind's name into an emission table, works out which particle numbers
 * can be alive, and rebuilds each one's birth, lifetime and path from hashes of the seed and its
 * number. The living ones become quads in the effects bucket, closed as one group at the end.
 * Changing a hash offset or the numbering therefore changes the look of every play, but cannot
 * make a particle jump between frames.
 */
#include "render/particle_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/billboard.h"

namespace render {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A small, well-mixed hash to numbers in 0..1.
float Hash(unsigned a, unsigned b) {
  // The arithmetic is unsigned, so it wraps by definition. The result keeps 24 bits, which a float
  // holds exactly, and both 0 and 1 can come out.
  unsigned x = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  x *= 0x297A2D39u;
  x ^= x >> 15;
  return static_cast<float>(x & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

enum class Kind { Confetti, Happy, Angry, Speed, GroundHit, Sparkle };

// Only ASCII capitals are lowered, and a name that matches nothing, the empty one included,
// becomes Sparkle.
Kind KindOf(const std::string& kind) {
  std::string k;
  for (char c : kind) k.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  if (k == "confetti") return Kind::Confetti;
  if (k == "happy") return Kind::Happy;
  if (k == "angry") return Kind::Angry;
  if (k == "speed") return Kind::Speed;
  if (k == "ground hit" || k == "groundhit" || k == "ground_hit") return Kind::GroundHit;
  return Kind::Sparkle;
}

struct Emission {
  int burst;        // particles at the start of every play (over burstSeconds)
  float rate;       // particles a second while it plays on
  float life;       // seconds each lives
  float burstSeconds;
};

// Calm confetti: about a third of the pieces, thrown a little over half as high.
constexpr Emission kCalmConfetti = {24, 5, 3.0f, 0.12f};
constexpr float kCalmConfettiThrow = 0.55f;

Emission EmissionOf(Kind kind) {
  switch (kind) {
    case Kind::Confetti: return {70, 16, 3.0f, 0.12f};
    case Kind::Happy: return {14, 9, 1.3f, 0.2f};
    case Kind::Angry: return {6, 8, 0.9f, 0.2f};
    case Kind::Speed: return {0, 45, 0.3f, 0};
    case Kind::GroundHit: return {16, 0, 0.65f, 0.03f};
    case Kind::Sparkle: return {20, 12, 1.0f, 0.15f};
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return {10, 10, 1, 0.1f};
}

// Position under drag: starting speed v0 losing itself at rate k, while gravity g pulls towards its
// terminal speed.
Vec3 Drift(Vec3 v0, float k, Vec3 g, float t) {
  const float e = std::exp(-k * t);
  return v0 * ((1 - e) / k) + g * ((t - (1 - e) / k) / k);
}

const unsigned kConfettiColours[] = {0xFF4F79, 0xFFD23F, 0x3BCEAC, 0x5B8CFF, 0xFF8A3D, 0xB86BFF, 0xFFFFFF};

}  // namespace

// Calm confetti lives as long as the ordinary kind, so the calm flag is not needed here.
float ParticleLifetime(const std::string& kind) { return EmissionOf(KindOf(kind)).life; }

void PaintParticles(const ParticleMoment& m, const ViewAxes& view, SpriteSource& sprites, SceneBuckets& out) {
  const Kind kind = KindOf(m.kind);
  const Emission emission = m.calm && kind == Kind::Confetti ? kCalmConfetti : EmissionOf(kind);
  const float s = m.scale;
  const Vec3 up = m.rotation * Vec3(0, 1, 0);
  const Vec3 forward = m.rotation * Vec3(0, 0, 1);
  const SpriteInfo white = sprites.White();
  const SpriteInfo circle = sprites.Sprite("builtin/circle");
  const SpriteInfo star = sprites.Sprite("builtin/star");
  const size_t first = out.effects.size();
  // A loop emits until it is stopped; a single play also ends at its duration.
  const float until = std::min(m.emitUntil, m.loop ? 1e9f : m.duration);

  // Particle n's birth time: the burst first, then the steady stream.
  const int streamed = emission.rate > 0 ? static_cast<int>(std::floor(std::max(0.0f, std::min(m.seconds, until)) * emission.rate)) : 0;
  // A kind with a burst streams only when looped; one without, such as Speed, streams in a single
  // play too, or it would show nothing.
  const int total = emission.burst + (m.loop || emission.burst == 0 ? streamed : 0);
  // Skips streamed particles that must be dead, so a long loop costs no more than a short one.
  // Speed looping at 2 seconds has total 90 and starts at floor(1.7 * 45) - 1 = 75, so 15 numbers
  // are tried. The extra 1 is a margin, and emit still checks each age.
  const int firstAlive = emission.burst + std::max(0, static_cast<int>(std::floor((m.seconds - emission.life) * emission.rate)) - 1);
  auto emit = [&](int n) {
    const unsigned id = static_cast<unsigned>(n);
    // Each particle owns seven hash slots, id * 7 to id * 7 + 6, so neighbours share no numbers. A
    // rate of 0 is never divided by: nothing is streamed then, so n stays below the burst.
    const float born = n < emission.burst ? emission.burstSeconds * Hash(m.seed, id * 7u) : static_cast<float>(n - emission.burst) / emission.rate;
    if (born > until) return;
    const float age = m.seconds - born;
    // Lives vary from 0.75 to 1 times the table's value, which makes that value the upper bound
    // firstAlive and ParticleLifetime rely on.
    const float life = emission.life * (0.75f + 0.25f * Hash(m.seed, id * 7u + 1));
    if (age < 0 || age > life) return;
    const float t = age / life;
    const float r1 = Hash(m.seed, id * 7u + 2), r2 = Hash(m.seed, id * 7u + 3), r3 = Hash(m.seed, id * 7u + 4),
                r4 = Hash(m.seed, id * 7u + 5);
    // The helper axis changes when up is nearly vertical, as the cross product of parallel vectors
    // is zero and cannot be normalised.
    const Vec3 side = glm::normalize(glm::cross(up, std::abs(up.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const Vec3 side2 = glm::cross(up, side);
    const float a = r1 * kTau;
    const Vec3 around = side * std::cos(a) + side2 * std::sin(a);
    switch (kind) {
      case Kind::Confetti: {
        // The square root spreads the pieces evenly over the cone's cross-section instead of
        // crowding them at its middle.
        const float spread = 0.55f * std::sqrt(r2);
        const float throwSpeed = (9.0f + 5.0f * r3) * (m.calm ? kCalmConfettiThrow : 1.0f);
        const Vec3 v0 = (up * std::cos(spread) + around * std::sin(spread)) * throwSpeed * s;
        const Vec3 p = m.position + Drift(v0, 1.9f, Vec3(0, -7.0f * s, 0), age);
        // Tumbling paper: a spin in the screen and a flip that narrows it.
        const float spin = r4 * kTau + age * (3 + 5 * r2);
        const float flip = std::abs(std::cos(age * (4 + 6 * r3) + r1 * 6));
        // Opaque for the first three quarters of its life, then fading to nothing.
        const Color c = Color::Rgb(kConfettiColours[id % std::size(kConfettiColours)], std::clamp((1 - t) * 4, 0.0f, 1.0f));
        out.effects.push_back(Billboard(view, p, Vec2(0.17f * (0.3f + 0.7f * flip), 0.1f) * s, spin, white, c));
        break;
      }
      case Kind::Happy: {
        const Vec3 v0 = (up * (2.2f + 1.4f * r2) + around * (1.1f * r3)) * s;
        const Vec3 p = m.position + Drift(v0, 1.6f, Vec3(0, 0.6f * s, 0), age);
        // Pops up to full size by t = 1 / 3.5, about 0.29, while the last factor shrinks it to
        // nothing at the end.
        const float size = (0.22f + 0.12f * r4) * s * std::sin(std::min(t * 3.5f, 1.0f) * 1.57f) * (1 - t * t);
        const Color c = r1 < 0.5f ? Color::Rgb(0xFFD23F) : Color::Rgb(0x6BE36B);
        out.effects.push_back(Billboard(view, p, Vec2(size), age * 2 * (r2 - 0.5f), star, c));
        break;
      }
      case Kind::Angry: {
        const Vec3 v0 = (up * (1.4f + 0.8f * r2) + around * (0.6f * r3)) * s;
        const Vec3 p = m.position + Drift(v0, 2.2f, Vec3(0, 0.4f * s, 0), age);
        const float size = (0.28f + 0.5f * t) * s;
        const Color c = (r4 < 0.5f ? Color::Rgb(0xFF4A3D) : Color::Rgb(0x5A4A5E)).WithAlpha(0.8f * (1 - t));
        out.effects.push_back(Billboard(view, p, Vec2(size), 0, circle, c));
        break;
      }
      case Kind::Speed: {
        // Streaks around the runner, rushing back past it.
        const float radius = (0.5f + 0.6f * r2) * s;
        const Vec3 start = m.position + around * radius + up * (0.3f * s + r3 * 0.9f * s) + forward * (0.8f * s);
        const Vec3 p = start - forward * (age * 9.0f * s);
        const float len = (0.9f + 0.6f * r4) * s;
        const Color c = Color::Rgb(0xFFFFFF, 0.75f * std::sin(t * 3.14159f));
        // Lying along the direction of travel, turned to the camera.
        Vec3 along = forward - view.forward * glm::dot(forward, view.forward);
        if (glm::length(along) < 1e-3f) along = view.up;
        along = glm::normalize(along);
        const Vec3 across = glm::normalize(glm::cross(view.forward, along));
        Quad q = FlatQuad(p, along, across, Vec2(len, 0.05f * s), white, c);
        // A radius of 0 or more has the shader round the corners; this one is half the streak's
        // thickness.
        for (QuadVertex& v : q) v.radius = 0.025f * s;
        out.effects.push_back(q);
        break;
      }
      case Kind::GroundHit: {
        // Dust pushed out along the ground, slowing, swelling and fading.
        const Vec3 flat = glm::normalize(Vec3(std::cos(a), 0, std::sin(a)));
        const Vec3 p = m.position + flat * (2.2f * s * (1 - std::exp(-age * 5)) * (0.7f + 0.3f * r2)) +
                       Vec3(0, (0.15f + 0.35f * r3 * t) * s, 0);
        const float size = (0.3f + 0.45f * t) * s * (0.8f + 0.4f * r4);
        const Color c = Color::Rgb(0xF3E2C7, 0.85f * (1 - t) * (1 - t));
        out.effects.push_back(Billboard(view, p, Vec2(size), 0, circle, c));
        break;
      }
      case Kind::Sparkle: {
        const Vec3 v0 = (up * (1.5f + r2) + around * (1.5f * r3)) * s;
        const Vec3 p = m.position + Drift(v0, 1.5f, Vec3(0, -1.0f * s, 0), age);
        const float size = 0.2f * s * (1 - t);
        const Color c = Color::Rgb(r4 < 0.5f ? 0xFFFFFF : 0xFFE98A, 1 - t);
        out.effects.push_back(Billboard(view, p, Vec2(size), 0, star, c));
        break;
      }
    }
  };
  for (int n = 0; n < std::min(emission.burst, total); ++n) emit(n);
  for (int n = std::max(emission.burst, firstAlive); n < total; ++n) emit(n);
  // The group takes in all quads added since `first` and is sorted by the effect's own depth, not
  // each particle's.
  out.CloseGroup(first, view.Depth(m.position));
}

}  // namespace render
