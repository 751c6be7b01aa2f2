#pragma once
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace platform {

class World;
class Camera;
class VirtualCamera;

// Shows the main camera from the virtual camera of highest priority that is switched on (the latest switched
// on among equals). A change of camera blends the pose and field of view over blendSeconds of real time,
// so it runs while the game is paused; the first camera, or one after none, is cut to.
class CameraBrain {
 public:
  // One per world; it reaches the cameras only through what they report.
  explicit CameraBrain(World&) {}
  CameraBrain(const CameraBrain&) = delete;
  CameraBrain& operator=(const CameraBrain&) = delete;

  float blendSeconds = 0.8f;
  // Calmer changes of camera: half again as long, with a gentler start and stop (half the top speed).
  bool gentleBlends = false;

  // After LateUpdate: picks the shown virtual camera and moves the main camera there (blending in real time).
  void LateUpdate(float realSeconds);

  VirtualCamera* shown() const { return shown_.Get(); }
  bool IsBlending() const { return blending_; }
  // The camera driven: the first active object tagged "MainCamera" with a Camera, else the first Camera.
  Camera* mainCamera() const;

  // Cameras tell the brain when they are switched on and off, so a frame needs no search of the scene.
  long SwitchedOn(VirtualCamera& camera);
  void SwitchedOff(VirtualCamera& camera);
  void SwitchedOn(Camera& camera);
  void SwitchedOff(Camera& camera);

 private:
  Ref<VirtualCamera> shown_;
  bool hadShown_ = false;
  bool blending_ = false;
  float blendTime_ = 0;
  Vec3 fromPosition_{0};
  Quat fromRotation_{1, 0, 0, 0};
  float fromFieldOfView_ = 60;
  long stamps_ = 0;
  std::vector<VirtualCamera*> virtualCameras_;  // switched on, in the order they were
  std::vector<Camera*> cameras_;
};

}  // namespace platform
