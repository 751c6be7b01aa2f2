/*
 * Drives the main camera from the virtual cameras that have reported themselves switched on. Each
 * late update refreshes their poses, picks a winner by priority and then by latest activation, and
 * writes its pose and field of view to the main camera. When the winner changes, the main camera's
 * current state is saved as the start of a blend. The lists hold plain pointers, so a camera must
 * be reported off before it is destroyed.
 */
#include "platform/camera/camera_brain.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/tween/ease.h"
#include "platform/world.h"

namespace platform {

namespace {
// Stretches the default 0.8 seconds to 1.2.
constexpr float kGentleBlendStretch = 1.5f;
}  // namespace

long CameraBrain::SwitchedOn(VirtualCamera& camera) {
  virtualCameras_.push_back(&camera);
  // Stamps only rise, so of two cameras with equal priority the larger stamp was switched on
  // later.
  return ++stamps_;
}

void CameraBrain::SwitchedOff(VirtualCamera& camera) {
  virtualCameras_.erase(std::remove(virtualCameras_.begin(), virtualCameras_.end(), &camera), virtualCameras_.end());
}

void CameraBrain::SwitchedOn(Camera& camera) { cameras_.push_back(&camera); }

void CameraBrain::SwitchedOff(Camera& camera) {
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

Camera* CameraBrain::mainCamera() const {
  static const NameId kMainCamera = InternName("MainCamera");  // asked for many times a frame
  Camera* first = nullptr;
  for (Camera* camera : cameras_) {
    // A tagged camera wins wherever it stands in the list; otherwise the one switched on earliest
    // is used.
    if (camera->gameObject().CompareTag(kMainCamera)) return camera;
    if (!first) first = camera;
  }
  return first;
}

void CameraBrain::LateUpdate(float realSeconds) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : virtualCameras_) {
    // Every live camera keeps up with its target, so a blend to it heads for a settled pose.
    camera->UpdatePose(realSeconds);
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->activationStamp() > best->activationStamp()))
      best = camera;
  }

  Camera* main = mainCamera();
  // When best and shown_ are both null the first test sees no change, but hadShown_ still tells
  // that a camera was lost.
  if (best != shown_.Get() || (!best && hadShown_)) {
    // Without an earlier camera, a main camera to start from or a blend time, the change is a cut.
    blending_ = best && hadShown_ && main && blendSeconds > 0;
    if (blending_) {
      // From wherever the main camera is now, halfway through another blend or not.
      blendTime_ = 0;
      fromPosition_ = main->transform().position();
      fromRotation_ = main->transform().rotation();
      fromFieldOfView_ = main->fieldOfView;
    }
    shown_ = best;
  }
  // Updated after the block above, which needs the previous frame's value.
  hadShown_ = best != nullptr;
  if (!best || !main) return;

  Vec3 position = best->position();
  Quat rotation = best->rotation();
  float fieldOfView = best->fieldOfView;
  if (blending_) {
    blendTime_ += realSeconds;
    const float t = blendTime_ / (gentleBlends ? blendSeconds * kGentleBlendStretch : blendSeconds);
    // The small tolerance ends the blend even if summed frame times fall just short of 1.
    if (t >= 1 - 1e-5f) {
      blending_ = false;
    } else {
      const float e = Eased(gentleBlends ? Ease::InOutSine : Ease::InOutQuad, t);
      // The target is the winner's pose of this frame, so the blend lands on it even while it
      // moves.
      position = fromPosition_ + (position - fromPosition_) * e;
      rotation = glm::slerp(fromRotation_, rotation, e);
      fieldOfView = fromFieldOfView_ + (fieldOfView - fromFieldOfView_) * e;
    }
  }
  main->transform().SetPosition(position);
  main->transform().SetRotation(rotation);
  main->fieldOfView = fieldOfView;
}

}  // namespace platform
