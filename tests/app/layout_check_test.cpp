// The layout check reads what the renderer would draw on the real scenes: a question left clear passes,
// the same question with a contestant put in front of it on purpose is reported with both elements.
#include <gtest/gtest.h>

#include <string>

#include "levels/windup/wind_up_question_board_behavior.h"
#include "menu/country_manager.h"
#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "render/layout_rules.h"
#include "render/renderer.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"
#include "support/test_world.h"

namespace {

bool Reports(const std::vector<render::LayoutFinding>& found, const std::string& what, const std::string& other) {
  for (const auto& f : found)
    if (f.what.find(what) != std::string::npos && f.other.find(other) != std::string::npos) return true;
  return false;
}

TEST(LayoutCheck, AQuestionCoveredOnPurposeIsReported) {
  quizdown::CountryManager::staticCountries.clear();
  quizdown::CountryManager::myCountry.reset();
  testing_support::TestWorld w{scenes::RegisterAll};
  w->SetScreenSize({540, 960});
  w->ui().safeAreaInset = {};
  render::Renderer renderer;
  ASSERT_TRUE(renderer.InitForListing(w->content()));
  render::DrawnList drawn;
  quizdown::SimRunner runner(w.world(), {1.0, false});
  bool checked = false;
  runner.onFrame = [&] {
    renderer.ListDrawn(w.world(), w->screenSize(), drawn);
    auto* board = w->FindObjectOfType<quizdown::WindUpQuestionBoardBehavior>();
    if (checked || !board || !board->canDrag || !board->tQuestion) return;
    // Once the board has come up to its full size.
    const render::DrawnElement* shown = drawn.Find(render::DrawnKind::Label, board->tQuestion.Get());
    if (!shown || shown->textSize < 36) return;
    checked = true;
    const std::string question = "Question \"" + render::Excerpt(board->tQuestion->PlainText());
    // Some contestant other than the player, seen clear of the question.
    platform::CharacterVisual* opponent = nullptr;
    for (auto* c : w->FindObjectsOfType<platform::CharacterVisual>())
      if (!c->isPlayer && !Reports(render::CheckLayout(drawn), question, c->gameObject().name())) opponent = c;
    ASSERT_NE(opponent, nullptr);
    const std::string name = "character " + opponent->gameObject().name();

    // Halfway from the camera to the question, a little below its middle.
    const platform::Vec3 eye = platform::Camera::Main(w.world())->transform().position();
    const platform::Vec3 at = board->tQuestion->transform().position();
    opponent->transform().SetPosition(eye + (at - eye) * 0.5f - platform::Vec3(0, 0.3f, 0));
    renderer.ListDrawn(w.world(), w->screenSize(), drawn);
    EXPECT_TRUE(Reports(render::CheckLayout(drawn), question, name)) << "nothing reported over " << question;
  };
  runner.PlayRound("Wind Up 8");
  EXPECT_TRUE(checked) << "the question never came up";
}

}  // namespace
