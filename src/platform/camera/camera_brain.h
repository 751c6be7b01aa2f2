#pragma once
// SKELETON: to be completed by the camera work.
namespace platform {

class World;

class CameraBrain {
 public:
  explicit CameraBrain(World& world) : world_(world) {}
  // After LateUpdate: picks the shown virtual camera and moves the main camera there (blending in real time).
  void LateUpdate(float realSeconds) {}

 private:
  World& world_;
};

}  // namespace platform
