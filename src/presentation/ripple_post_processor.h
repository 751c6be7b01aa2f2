#pragma once
#include "platform/component.h"
#include "platform/graphics/material.h"
#include "platform/graphics/post_effect.h"
#include "platform/ref.h"

namespace quizdown {

// A full-screen ripple from where the player presses, dying away by `friction` every frame; none while the
// player asks for calmer motion. It drives
// the ripple material's "_Amount", "_CenterX" and "_CenterY" (pixels, origin bottom left); the camera on
// this object draws its picture through that material (a PostEffect it adds).
class RipplePostProcessor : public platform::Component {
 public:
  platform::MaterialRef rippleMaterial;
  float maxAmount = 12;   // strength right after a press
  float friction = 0.9f;  // kept of the strength each frame, 0..1
  float amount = 0;

  void Awake() override;
  void Update() override;

 private:
  void HandMaterialToCamera();
  platform::Ref<platform::PostEffect> pass_;
  bool warned_ = false;
};

}  // namespace quizdown
