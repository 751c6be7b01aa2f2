/*
 * Fits the camera on this object to the screen on each late update. The interface's clearances
 * become shares of the canvas, every stage point is paired with that band, and FitPointsInBand
 * returns the pitch and field of view to apply. The camera's position goes into the fit but is not
 * written.
 */
#include "menu/menu_stage_framing.h"

#include <cmath>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "presentation/band_framing.h"

namespace quizdown {

void MenuStageFraming::LateUpdate() {
  auto* camera = gameObject().GetComponent<platform::Camera>();
  const platform::Vec2 screen = world().screenSize();
  const platform::Vec2 canvas = platform::CanvasSize(world());
  if (!camera || screen.x <= 0 || screen.y <= 0 || canvas.y <= 0 || points.empty()) return;
  const platform::SafeAreaInset& safe = world().ui().safeAreaInset;
  ScreenBand band;
  const bool wide = platform::IsLandscape(world());
  // Clearance and inset are both canvas units: 300 plus 60 on a canvas 1800 high gives 0.2.
  band.top = ((wide ? landscapeTopClear : topClear) + safe.top) / canvas.y;
  band.bottom = ((wide ? landscapeBottomClear : bottomClear) + safe.bottom) / canvas.y;
  // The larger side inset counts for both sides, which keeps the band centred.
  band.sides = (sideClear + std::max(safe.left, safe.right)) / canvas.x;
  std::vector<BandPoint> framed;
  for (const platform::Vec3& p : points) framed.push_back({p, band});
  const BandFit fit = FitPointsInBand(framed, transform().position(), screen.x / screen.y, -20, 40, 10, 90);
  camera->fieldOfView = fit.fieldOfView;
  // Pitch 0 looks along +z and a positive pitch looks down: 30 degrees gives (0, -0.5, 0.87).
  const float a = glm::radians(fit.pitchDegrees);
  transform().SetRotation(platform::VirtualCamera::LookRotation({0, -std::sin(a), std::cos(a)}));
}

}  // namespace quizdown
