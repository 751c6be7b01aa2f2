// The wind-up question floats over the field of flyers: on the real scenes, played by the bot on phone
// shapes, it stays on screen below the clock and no name label covers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_question_board_behavior.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "menu/country_manager.h"
#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/names_off_text.h"
#include "render/renderer.h"
#include "scenes/scene_catalog.h"
#include "scenes/windup_scenes.h"
#include "sim/sim_runner.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;

struct ShapeCase {
  const char* scene;
  int width, height;
};

class WindUpReadable : public ::testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

TEST_P(WindUpReadable, TheQuestionIsClearOfTheClockAndOfEveryName) {
  const ShapeCase c = GetParam();
  w->SetScreenSize({static_cast<float>(c.width), static_cast<float>(c.height)});
  w->ui().safeAreaInset = {};
  constexpr float kClockBottom = 225;  // canvas units from the top: the time bar's lower edge
  render::Renderer renderer;
  ASSERT_TRUE(renderer.InitForListing(w->content()));
  render::DrawnList drawn;
  quizdown::SimRunner runner(w.world(), {1.0, false});
  int framesShown = 0, namesHidden = 0;
  runner.onFrame = [&] {
    auto* board = w->FindObjectOfType<quizdown::WindUpQuestionBoardBehavior>();
    if (!board || !board->isShowing || !board->tQuestion || board->tQuestion->PlainText().empty()) return;
    // Only once the board has come up and the play camera looks at it.
    if (w->time().timeScale <= 0 || !board->canDrag) return;
    Vec2 low, high;
    if (!quizdown::WorldTextScreenRect(*board->tQuestion, &low, &high)) return;
    ++framesShown;
    const Vec2 screen = w->screenSize();
    const float scale = platform::CanvasScale(w.world());
    // Cut or not as its letters are drawn (the measure above is a little generous).
    renderer.ListDrawn(w.world(), screen, drawn);
    if (const render::DrawnElement* letters = drawn.Find(render::DrawnKind::Label, board->tQuestion.Get())) {
      EXPECT_GE(letters->box.min.x, 0) << "cut at the left";
      EXPECT_LE(letters->box.max.x, drawn.canvas.x) << "cut at the right";
    }
    EXPECT_GE((screen.y - high.y) / scale, kClockBottom) << "under the clock: " << board->tQuestion->PlainText();
    for (quizdown::NameplateFaceCamera* plate : w->FindObjectsOfType<quizdown::NameplateFaceCamera>()) {
      auto* name = plate->gameObject().GetComponent<platform::WorldText>();
      if (!name) continue;
      if (!name->enabled()) {
        ++namesHidden;
        continue;
      }
      Vec2 a, b;
      if (!quizdown::WorldTextScreenRect(*name, &a, &b)) continue;
      const bool over = a.x < high.x && b.x > low.x && a.y < high.y && b.y > low.y;
      ASSERT_FALSE(over) << "'" << name->PlainText() << "' over the question at " << w->time().time << " s";
    }
  };
  runner.PlayRound(c.scene);
  EXPECT_GT(framesShown, 600);  // the answering part of the round was looked at
  EXPECT_GT(namesHidden, 0);    // names in the back row do reach the question's height
}

// At take-off the round caption is put away and the landings come up where the dial's prompt stood:
// neither leaves a bare backing nor a prompt under the landings.
TEST_F(WindUpReadable, TheFlightShowsNoBareCaptionBackingNorTheDialPrompt) {
  quizdown::SimRunner runner(w.world(), {1.0, false});
  int framesFlying = 0;
  runner.onFrame = [&] {
    auto* round = quizdown::WindUpBehavior::Instance.Get();
    if (!round || !round->scoreboard || !round->scoreboard->activeInHierarchy()) return;
    auto* ui = quizdown::GameUi::Instance.Get();
    auto* director = quizdown::GameManager::Instance.Get();
    ASSERT_TRUE(ui && ui->tRoundIndex && director && director->goReadyTexts);
    ++framesFlying;
    const auto* backing = ui->tRoundIndex->transform().parent()->gameObject().GetComponent<platform::Image>();
    ASSERT_NE(backing, nullptr);
    EXPECT_FALSE(ui->tRoundIndex->gameObject().activeInHierarchy());
    EXPECT_FALSE(backing->enabled()) << "an empty round-caption pill at " << w->time().time << " s";
    EXPECT_FALSE(director->goReadyTexts->activeInHierarchy()) << "the dial's prompt under the landings";
  };
  runner.PlayRound(scenes::kWindUp10Scene);
  EXPECT_GT(framesFlying, 60);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindUpReadable,
                         ::testing::Values(ShapeCase{scenes::kWindUp10Scene, 1080, 1920}, ShapeCase{scenes::kWindUp10Scene, 540, 1170},
                                           ShapeCase{scenes::kWindUp8Scene, 1080, 2400}, ShapeCase{scenes::kWindUp10Scene, 960, 540}));

}  // namespace
