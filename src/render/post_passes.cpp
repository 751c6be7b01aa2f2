/*
 * Collects the main camera's post effects worth running, in the order its components are returned.
 */
#include "render/post_passes.h"

#include <cmath>

#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/graphics/post_effect.h"

namespace render {

void PassesThatShow(platform::World& world, std::vector<platform::MaterialRef>& out) {
  // Cleared before the camera is looked up, so without one the caller gets an empty list, not last
  // frame's passes.
  out.clear();
  platform::Camera* camera = platform::Camera::Main(world);
  if (!camera) return;
  for (platform::PostEffect* effect : camera->gameObject().GetComponents<platform::PostEffect>()) {
    if (!effect->enabled() || !effect->material) continue;
    const platform::Material& m = *effect->material;
    // The strength's size counts, so a negative ripple still runs.
    if (m.shader == "ripple" && std::abs(m.GetFloat("_Amount")) <= kRippleAtRest) continue;
    out.push_back(effect->material);
  }
}

}  // namespace render
