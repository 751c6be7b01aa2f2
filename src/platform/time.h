#pragma once

namespace platform {

// The two clocks of the game: game time, stretched by the time scale, and real time, which is not.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long stall is not replayed as one huge step of game time.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  float deltaTime = 0;          // game seconds of this frame (the fixed step inside FixedUpdate)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float fixedDeltaTime = kFixedDeltaTime;
  float timeScale = 1;
  double time = 0;              // game seconds since start
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // game time of the last physics step
  long frameCount = 0;
  int targetFrameRate = -1;     // frames a second the backend aims for; -1: as fast as the display allows
  bool inFixedStep = false;
};

}  // namespace platform
