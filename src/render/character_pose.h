#pragma once
#include <string>

#include "platform/math.h"

namespace render {

// A contestant's body at one moment, in units of its height and in radians.
struct CharacterPose {
  float lift = 0;     // whole body up off the ground
  float lean = 0;     // forward (+) and back (-)
  float tilt = 0;     // to its left (+) and right (-)
  float turn = 0;     // to its right (+) and left (-)
  float squash = 1;   // body height factor; width and depth keep the volume
  float armRaiseLeft = 0.25f, armRaiseRight = 0.25f;  // 0 hanging, pi straight up, out to the sides
  float armSwingLeft = 0, armSwingRight = 0;          // forward (+) and back (-)
  platform::Vec2 footLeft{0}, footRight{0};           // (forward, up)
  platform::Vec2 look{0};  // pupils, -1..1 each way
  float eyeOpen = 1;
  float joy = 0;  // 1: eyes smile and cheeks glow
};

// The motions the renderer knows, by animation state name.
enum class Motion { Idle, Run, Think, Jump, Victory, Defeat, Yes, No, Dance1, Dance2, Dance3, Dance4, Fly, Fall };
// Unknown names stand idle.
Motion MotionForState(const std::string& state);

// The pose `seconds` into a motion (stateTime, already scaled by the animator's speed). `clock` is a
// steady clock for breathing and blinking, `seed` staggers characters so they do not move in step.
CharacterPose PoseFor(Motion motion, float seconds, bool tiptoe, float clock, float seed);
CharacterPose BlendPoses(const CharacterPose& from, const CharacterPose& to, float t);

}  // namespace render
