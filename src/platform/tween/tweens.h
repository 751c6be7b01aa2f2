#pragma once
// SKELETON: to be completed by the tween work.
namespace platform {

class Tweens {
 public:
  // Advances game-time tweens by gameSeconds and real-time tweens by realSeconds.
  void Update(float gameSeconds, float realSeconds) {}
};

}  // namespace platform
