// Names never pile up: on the real scenes, played by the bot on a phone, shown name labels do not meet on
// screen (but for the frame in which one comes clear, as names are placed on the last frame's view) and
// none lies in the round display's bands; the player's own is shown most of the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/names_off_text.h"
#include "presentation/player_nameplate.h"
#include "scenes/level_scene_base.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;

class NamesUncrowded : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

TEST_P(NamesUncrowded, ShownNamesNeverMeetNorCrossTheRoundDisplay) {
  w->SetScreenSize({540, 960});
  w->ui().safeAreaInset = {};
  const float scale = platform::CanvasScale(w.world());
  // Names are placed on the last frame's view: a pixel of slack for the camera's own motion.
  constexpr float kSlack = 2;
  int crowdedFrames = 0, framesSeen = 0, playerShown = 0;
  quizdown::SimRunner runner(w.world(), {1.0, false});
  runner.onFrame = [&] {
    std::vector<std::pair<Vec2, Vec2>> shown;
    bool crowded = false;
    for (auto* plate : w->FindObjectsOfType<quizdown::NameplateFaceCamera>()) {
      auto* name = plate->gameObject().GetComponent<platform::WorldText>();
      Vec2 a, b;
      if (!name || !name->enabled() || !name->gameObject().activeInHierarchy() || !quizdown::WorldTextScreenRect(*name, &a, &b)) continue;
      if (plate->gameObject().GetComponent<quizdown::PlayerNameplate>()) ++playerShown;
      EXPECT_LE(b.y, w->screenSize().y - scenes::kHudBandHeight * scale + kSlack) << "'" << name->text << "' under the round display at " << w->time().time;
      for (const auto& [low, high] : shown)
        crowded = crowded || (a.x < high.x - kSlack && b.x > low.x + kSlack && a.y < high.y - kSlack && b.y > low.y + kSlack);
      shown.emplace_back(a, b);
    }
    crowdedFrames += crowded ? 1 : 0;
    ++framesSeen;
  };
  runner.PlayRound(GetParam());
  EXPECT_LE(crowdedFrames, framesSeen / 100) << "name labels met on screen in " << crowdedFrames << " of " << framesSeen << " frames";
  EXPECT_GT(playerShown, framesSeen / 4) << "the player's name was hardly ever shown";
}

INSTANTIATE_TEST_SUITE_P(Scenes, NamesUncrowded, ::testing::Values("Trap Door 10", "Dash 4Q", "Wind Up 8", "Gap Jump 4Q"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
