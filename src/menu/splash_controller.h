#pragma once
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/transform.h"

namespace quizdown {

// The opening screen: punches the logo once, then loads the main scene.
class SplashController : public platform::Component {
 public:
  // Scene data.
  float duration = 2;  // the whole splash, game seconds
  platform::Ref<platform::Transform> logo;
  platform::Vec2 scaleRange{0.1f, 0.3f};  // minimum, maximum of the scale punch
  platform::Vec2 rotRange{-10, 10};       // minimum, maximum of the punch about z, degrees
  float elasticity = 0.5f;
  std::string mainSceneName;

  static constexpr float punchDelayShare = 0.25f;
  static constexpr float punchTimeShare = 0.6f;
  static constexpr float loadDelayShare = 0.75f;
  static constexpr int punchVibrato = 0;

  void Start() override { StartRoutine(_Splash()); }

 private:
  platform::Routine _Splash();
};

}  // namespace quizdown
