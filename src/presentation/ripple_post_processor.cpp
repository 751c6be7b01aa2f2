/*
 * Each frame this hands the ripple material to the camera's effect, then the strength to the
 * material: a press sets it to maxAmount at the pointer, and later frames show less of it.
 */
#include "presentation/ripple_post_processor.h"

#include "platform/game_object.h"
#include "platform/graphics/post_effect.h"
#include "platform/input.h"
#include "platform/services/log.h"
#include "platform/world.h"

namespace quizdown {

void RipplePostProcessor::Awake() { HandMaterialToCamera(); }

// The camera's pass draws through whatever material this holds now (scene data may set it late).
void RipplePostProcessor::HandMaterialToCamera() {
  platform::PostEffect* pass = pass_.Get();
  if (!pass) {
    pass = &gameObject().AddComponent<platform::PostEffect>();
    pass_ = platform::Ref<platform::PostEffect>(pass);
  }
  pass->material = rippleMaterial;
}

void RipplePostProcessor::Update() {
  HandMaterialToCamera();
  if (!rippleMaterial) {
    if (!warned_) platform::Log::Warning("RipplePostProcessor on '" + gameObject().name() + "' has no ripple material.");
    warned_ = true;
    return;
  }
  const platform::Input& input = world().input();
  // Calmer motion only keeps a new ripple from starting; one already running still dies away
  // below.
  if (input.GetPointerDown() && !world().reducedMotion()) {
    amount = maxAmount;
    rippleMaterial->SetFloat("_CenterX", input.pointerPosition().x);
    rippleMaterial->SetFloat("_CenterY", input.pointerPosition().y);
  }
  // Sent before it decays, so the press frame shows the full 12, then 10.8, then 9.72.
  rippleMaterial->SetFloat("_Amount", amount);
  amount *= friction;
}

}  // namespace quizdown
