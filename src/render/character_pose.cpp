/*
 * Computes a character's pose from formulas of time alone, keeping nothing between calls, so equal
 * inputs give equal poses. MotionForState turns a state name into a motion, PoseFor gives that
 * motion's pose at a moment, and BlendPoses mixes two poses for a change of motion. In PoseFor, t
 * drives the motions other than Idle, while clock and seed drive breathing, blinking and the idle
 * sway.
 */
#include "render/character_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

using platform::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * kPi;

// Eases from 0 at a to 1 at b, flat at both ends and held outside them. The edges must differ,
// since their distance is the divisor. Halfway between them it gives 0.5.
float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Closed for about a tenth of a second every few seconds.
float Blink(float clock, float seed) {
  // The seed changes both the period and the starting point, so characters with different seeds do
  // not blink in step. Seed 0.5 gives a period of 3.95 seconds, shifted by 5.
  const float period = 3.1f + seed * 1.7f;
  const float t = std::fmod(clock + seed * 10.0f, period);
  return t < 0.13f ? 0.1f : 1.0f;
}

}  // namespace

Motion MotionForState(const std::string& state) {
  struct Entry {
    const char* name;
    Motion motion;
  };
  static const Entry kEntries[] = {
      {"Run", Motion::Run},         {"Think", Motion::Think},     {"Jump", Motion::Jump},
      {"Victory", Motion::Victory}, {"Defeat", Motion::Defeat},   {"Yes", Motion::Yes},
      {"No", Motion::No},           {"Dance1", Motion::Dance1},   {"Dance2", Motion::Dance2},
      {"Dance3", Motion::Dance3},   {"Dance4", Motion::Dance4},   {"Fly", Motion::Fly},
      {"Float", Motion::Fly},       {"Fall", Motion::Fall},       {"Idle", Motion::Idle},
  };
  // Names must match exactly, case included; an unknown one falls through to Idle.
  for (const Entry& e : kEntries)
    if (state == e.name) return e.motion;
  return Motion::Idle;
}

CharacterPose PoseFor(Motion motion, float t, bool tiptoe, float clock, float seed) {
  CharacterPose p;
  // One breath takes about 2.2 seconds; the seed shifts it by that fraction of a cycle.
  const float breathe = std::sin(kTau * 0.45f * clock + seed * kTau);
  p.eyeOpen = Blink(clock, seed);
  // A case sets only the fields it needs; the others keep the defaults of CharacterPose, apart
  // from eyeOpen, set above.
  switch (motion) {
    case Motion::Idle:
      p.squash = 1 + 0.025f * breathe;
      p.armRaiseLeft = p.armRaiseRight = 0.2f + 0.05f * breathe;
      p.tilt = 0.03f * std::sin(kTau * 0.2f * clock + seed * 5);
      break;
    case Motion::Run:
      if (tiptoe) {
        // Small quick steps, up on its toes, arms out for balance, leaning back warily.
        const float ph = kTau * 3.4f * t;
        // The absolute sine peaks twice per cycle, giving one rise for each foot's step.
        p.lift = 0.035f + 0.02f * std::abs(std::sin(ph));
        p.lean = -0.1f;
        p.tilt = 0.09f * std::sin(ph * 0.5f);
        p.squash = 1.05f;
        // The feet run half a cycle apart. The cosine is positive while the left foot moves
        // towards positive x, so the foot is raised only on that half and stays down on the way
        // back; the negated cosine does the same for the right.
        p.footLeft = {0.07f * std::sin(ph), 0.05f * std::max(0.0f, std::cos(ph))};
        p.footRight = {-0.07f * std::sin(ph), 0.05f * std::max(0.0f, -std::cos(ph))};
        p.armRaiseLeft = 1.25f + 0.15f * std::sin(ph);
        p.armRaiseRight = 1.25f - 0.15f * std::sin(ph);
      } else {
        const float ph = kTau * 2.3f * t;
        p.lift = 0.06f * std::abs(std::sin(ph));
        p.lean = 0.2f;
        p.tilt = 0.06f * std::sin(ph);
        p.turn = 0.07f * std::sin(ph);
        // Runs at twice the stride, in time with the lift: 0.95 when the body is lowest, 1.05 when
        // it is highest.
        p.squash = 1 - 0.05f * std::cos(2 * ph);
        p.footLeft = {0.2f * std::sin(ph), 0.11f * std::max(0.0f, std::cos(ph))};
        p.footRight = {-0.2f * std::sin(ph), 0.11f * std::max(0.0f, -std::cos(ph))};
        p.armRaiseLeft = p.armRaiseRight = 0.35f;
        // Each arm swings against the foot on its own side: when the left foot is at 0.2, the left
        // arm is at -0.95 and the right at 0.95.
        p.armSwingLeft = -0.95f * std::sin(ph);
        p.armSwingRight = 0.95f * std::sin(ph);
      }
      break;
    case Motion::Think:
      p.tilt = 0.13f + 0.04f * std::sin(kTau * 0.4f * t);
      p.turn = 0.14f * std::sin(kTau * 0.22f * t);
      p.squash = 1 + 0.02f * breathe;
      p.armRaiseRight = 2.2f;
      p.armSwingRight = 0.7f;
      p.armRaiseLeft = 0.15f;
      p.look = {0.55f, 0.7f};
      break;
    case Motion::Jump: {
      // Crouch, spring, then tucked in the air; the body itself is moved by the game.
      const float crouch = Smooth(0.0f, 0.55f, t) * (1 - Smooth(0.6f, 0.72f, t));
      // Each phase fades out over the same interval in which the next fades in, so the pose has no
      // jump. At t = 0.66 crouch and stretch are both 0.5 and squash is 1 - 0.12 + 0.1 = 0.98.
      // From 1.1 on air stays at 1 and the tuck is held.
      const float stretch = Smooth(0.6f, 0.72f, t) * (1 - Smooth(0.85f, 1.1f, t));
      const float air = Smooth(0.85f, 1.1f, t);
      p.squash = 1 - 0.24f * crouch + 0.2f * stretch + 0.04f * air;
      p.lean = 0.18f * crouch + 0.08f * air;
      p.armRaiseLeft = p.armRaiseRight = 0.3f + 2.3f * stretch + 1.9f * air;
      p.armSwingLeft = p.armSwingRight = -0.8f * crouch;
      p.footLeft = p.footRight = Vec2(0.03f, 0.12f * air);
      p.joy = 0.3f * air;
      break;
    }
    case Motion::Victory: {
      // One hop every 0.55 seconds, with a sharp bounce at the ground where the sine changes sign.
      // Squash goes from 0.94 there to 1.08 at the top.
      const float hop = std::abs(std::sin(kPi * t / 0.55f));
      p.lift = 0.3f * hop;
      p.squash = 0.94f + 0.14f * hop;
      p.armRaiseLeft = 2.6f + 0.3f * std::sin(kTau * 3 * t);
      p.armRaiseRight = 2.6f - 0.3f * std::sin(kTau * 3 * t);
      p.turn = 0.35f * std::sin(kTau * 0.3f * t);
      p.footLeft = p.footRight = Vec2(0, 0.06f * hop);
      p.joy = 1;
      break;
    }
    case Motion::Defeat:
      p.lean = 0.32f;
      p.squash = 0.9f;
      p.tilt = 0.08f * std::sin(kTau * 0.3f * t);
      p.armRaiseLeft = p.armRaiseRight = 0.05f;
      p.armSwingLeft = p.armSwingRight = 0.25f;
      p.look = {0, -0.7f};
      // The smaller value wins, so a blink at 0.1 still shows through the half-closed eyes.
      p.eyeOpen = std::min(p.eyeOpen, 0.45f);
      break;
    case Motion::Yes: {
      // The nodding dies away while the arms stay up: about 0.45 of it is left after one second
      // and 0.09 after three.
      const float fade = std::exp(-t * 0.8f);
      p.lean = 0.22f * std::sin(kTau * 2.4f * t) * fade;
      p.lift = 0.12f * std::abs(std::sin(kTau * 1.2f * t)) * fade;
      p.armRaiseLeft = p.armRaiseRight = 2.4f;
      p.joy = 1;
      break;
    }
    case Motion::No: {
      const float fade = std::exp(-t * 0.9f);
      p.turn = 0.38f * std::sin(kTau * 3.0f * t) * fade;
      p.tilt = 0.05f * std::sin(kTau * 1.5f * t);
      p.armRaiseLeft = p.armRaiseRight = 0.45f;
      p.armSwingLeft = p.armSwingRight = 0.3f;
      p.look = {0, -0.3f};
      break;
    }
    case Motion::Dance1: {  // side to side, arms taking turns
      // At s = 1 the left arm is at 2.5, the right at 0.3, and only the left foot is raised; at s
      // = -1 the sides change over.
      const float s = std::sin(kTau * 1.0f * t);
      p.tilt = 0.22f * s;
      p.lift = 0.05f * std::abs(std::sin(kTau * 1.0f * t));
      p.armRaiseLeft = 1.4f + 1.1f * s;
      p.armRaiseRight = 1.4f - 1.1f * s;
      p.footLeft = {0, 0.06f * std::max(0.0f, s)};
      p.footRight = {0, 0.06f * std::max(0.0f, -s)};
      p.joy = 0.7f;
      break;
    }
    case Motion::Dance2: {  // the twist
      const float s = std::sin(kTau * 1.2f * t);
      p.turn = 0.6f * s;
      p.squash = 1 + 0.08f * std::sin(kTau * 2.4f * t);
      p.armRaiseLeft = p.armRaiseRight = 1.5f;
      p.armSwingLeft = 0.6f * s;
      p.armSwingRight = -0.6f * s;
      p.footLeft = {0.08f * s, 0};
      p.footRight = {-0.08f * s, 0};
      p.joy = 0.5f;
      break;
    }
    case Motion::Dance3: {  // jumping, fists pumping
      const float hop = std::abs(std::sin(kTau * 1.0f * t));
      // The absolute sine above gives two hops a second, so each hop gets one full pump.
      const float pump = std::sin(kTau * 2.0f * t);
      p.lift = 0.22f * hop;
      p.squash = 0.95f + 0.1f * hop;
      p.armRaiseLeft = 1.7f + 1.1f * pump;
      p.armRaiseRight = 1.7f - 1.1f * pump;
      p.lean = 0.08f * pump;
      p.joy = 1;
      break;
    }
    case Motion::Dance4:  // a slow spin with a bounce
      // Grows without limit, half a turn a second: after 10 seconds it stands at five full turns.
      // BlendPoses allows for this.
      p.turn = kTau * 0.5f * t;
      p.lift = 0.06f * std::abs(std::sin(kTau * 1.5f * t));
      p.armRaiseLeft = p.armRaiseRight = 1.55f + 0.2f * std::sin(kTau * 1.5f * t);
      p.joy = 0.6f;
      break;
    case Motion::Fly: {
      const float flap = std::sin(kTau * 4.0f * t);
      p.armRaiseLeft = p.armRaiseRight = 1.6f + 0.25f * flap;
      p.footLeft = {0.05f * std::sin(kTau * 1.3f * t), -0.02f};
      p.footRight = {-0.05f * std::sin(kTau * 1.3f * t), -0.02f};
      p.tilt = 0.08f * std::sin(kTau * 0.5f * t);
      p.squash = 1.03f;
      p.joy = 0.6f;
      break;
    }
    case Motion::Fall: {
      const float flail = std::sin(kTau * 5.0f * t);
      // The arms flail in opposition around 2.5, between 2.1 and 2.9.
      p.armRaiseLeft = 2.5f + 0.4f * flail;
      p.armRaiseRight = 2.5f - 0.4f * flail;
      p.footLeft = {0.1f * flail, 0.05f};
      p.footRight = {-0.1f * flail, 0.05f};
      p.squash = 1.08f;
      p.look = {0, -1};
      break;
    }
  }
  return p;
}

CharacterPose BlendPoses(const CharacterPose& a, const CharacterPose& b, float t) {
  // Outside 0 to 1 the mix would overshoot both poses.
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  CharacterPose p;
  p.lift = mix(a.lift, b.lift);
  p.lean = mix(a.lean, b.lean);
  p.tilt = mix(a.tilt, b.tilt);
  // The spin of a dance can be far round; blend the shorter way.
  float dt = std::remainder(b.turn - a.turn, kTau);
  // The remainder lies within half a turn either way. From five turns plus 0.2 to a turn of 0 it
  // is -0.2, so the body moves back by 0.2 instead of unwinding five turns. At t = 1 the result
  // can therefore differ from b.turn by whole turns, which is the same facing.
  p.turn = a.turn + dt * t;
  p.squash = mix(a.squash, b.squash);
  p.armRaiseLeft = mix(a.armRaiseLeft, b.armRaiseLeft);
  p.armRaiseRight = mix(a.armRaiseRight, b.armRaiseRight);
  p.armSwingLeft = mix(a.armSwingLeft, b.armSwingLeft);
  p.armSwingRight = mix(a.armSwingRight, b.armSwingRight);
  p.footLeft = a.footLeft + (b.footLeft - a.footLeft) * t;
  p.footRight = a.footRight + (b.footRight - a.footRight) * t;
  p.look = a.look + (b.look - a.look) * t;
  p.eyeOpen = mix(a.eyeOpen, b.eyeOpen);
  p.joy = mix(a.joy, b.joy);
  return p;
}

}  // namespace render
