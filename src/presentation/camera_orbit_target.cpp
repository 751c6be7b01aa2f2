/*
 * Start keeps the object's camera only if it is orbital; Update then adds unscaled time times
 * speed to its heading.
 */
#include "presentation/camera_orbit_target.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace quizdown {

void CameraOrbitTarget::Start() {
  platform::VirtualCamera* camera = gameObject().GetComponent<platform::VirtualCamera>();
  orbitalTransposer = platform::Ref<platform::VirtualCamera>(camera && camera->orbital ? camera : nullptr);
}

void CameraOrbitTarget::Update() {
  // Half a real second adds 7.25 degrees.
  if (platform::VirtualCamera* camera = orbitalTransposer.Get())
    camera->orbitHeading += world().time().unscaledDeltaTime * speed;
}

}  // namespace quizdown
