/*
 * Runs the splash as one routine: it draws random punch strengths, waits, starts the logo's
 * punches and loads the main scene after a second wait.
 */
#include "menu/splash_controller.h"

#include "platform/services/log.h"
#include "platform/tween/tweens.h"
#include "platform/world.h"

namespace quizdown {

platform::Routine SplashController::_Splash() {
  platform::Random& random = world().random();
  const platform::Vec3 rotationPunch(0, 0, random.Range(rotRange.x, rotRange.y));
  const float s = random.Range(scaleRange.x, scaleRange.y);
  const float t = random.Range(scaleRange.x, scaleRange.y);
  const platform::Vec3 scalePunch(s, t, 0);
  const float punchTime = duration * punchTimeShare;

  co_await platform::WaitForSeconds(duration * punchDelayShare);
  if (logo) {
    world().tweens().PunchScale(*logo, scalePunch, punchTime, punchVibrato, elasticity);
    world().tweens().PunchRotation(*logo, rotationPunch, punchTime, punchVibrato, elasticity);
  }
  // The tweens are not awaited. With a duration of 2 the punch starts at 0.5 and ends at 1.7, and
  // the scene loads at 2.0; the two delay shares must add up to 1 to keep that total.
  co_await platform::WaitForSeconds(duration * loadDelayShare);
  if (mainSceneName.empty()) {
    platform::Log::Error("SplashController has no main scene to load.");
    co_return;
  }
  world().LoadScene(mainSceneName);
}

}  // namespace quizdown
