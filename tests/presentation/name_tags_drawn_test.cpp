// Name tags and the player's ring as the renderer draws them, on the real scenes played by the bot on a
// phone: what the names' code measured is what is drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menu/country_manager.h"
#include "platform/graphics/character_visual.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "presentation/nameplate_face_camera.h"
#include "presentation/names_off_text.h"
#include "presentation/player_nameplate.h"
#include "render/drawn_list.h"
#include "render/renderer.h"
#include "render/scene_collector.h"
#include "scenes/scene_catalog.h"
#include "sim/sim_runner.h"
#include "support/case_name.h"
#include "support/test_world.h"

namespace {

using render::DrawnElement;
using render::DrawnKind;

class NameTagsDrawn : public ::testing::Test {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    w->SetScreenSize({540, 960});
    w->ui().safeAreaInset = {};
    ASSERT_TRUE(renderer.InitForListing(w->content()));
  }

  // This frame's drawn name tags.
  std::vector<const DrawnElement*> ListTags() {
    renderer.ListDrawn(w.world(), w->screenSize(), drawn);
    std::vector<const DrawnElement*> tags;
    for (auto* plate : w->FindObjectsOfType<quizdown::NameplateFaceCamera>())
      if (const DrawnElement* e = drawn.Find(DrawnKind::Label, plate->gameObject().GetComponent<platform::WorldText>())) tags.push_back(e);
    return tags;
  }
  // Plays a round of `scene` with the bot, and `extraFrames` more, calling `check` on every frame drawn:
  // not the one the scene loads in, whose hooks run from the next.
  void Play(const std::string& scene, const std::function<void()>& check, int extraFrames = 0) {
    bool loaded = false;
    runner.onFrame = [&] {
      if (loaded) check();
      loaded = true;
    };
    runner.PlayRound(scene);
    for (int frame = 0; frame < extraFrames; ++frame) {
      w.Step();
      check();
    }
  }
  platform::WorldText* PlayerTag() {
    auto* plate = w->FindObjectOfType<quizdown::PlayerNameplate>();
    return plate ? plate->gameObject().GetComponent<platform::WorldText>() : nullptr;
  }

  testing_support::TestWorld w{scenes::RegisterAll};
  render::Renderer renderer;
  render::DrawnList drawn;
  quizdown::SimRunner runner{w.world(), {1.0, false}};
};

TEST_F(NameTagsDrawn, TheGrownPlayersTagMeetsNoOtherTagNorWhatIsRead) {
  int grownFrames = 0;
  Play("Wind Up 8", [&] {
    platform::WorldText* mine = PlayerTag();
    const std::vector<const DrawnElement*> tags = ListTags();
    if (!mine || mine->transform().lossyScale().y < 1.5f) return;
    const DrawnElement* drawnMine = drawn.Find(DrawnKind::Label, mine);
    if (!drawnMine) return;
    ++grownFrames;
    for (const DrawnElement* other : tags)
      if (other != drawnMine)
        EXPECT_FALSE(render::Overlap(drawnMine->box, other->box)) << other->name << " at " << w->time().time;
    for (const DrawnElement& e : drawn.elements)
      if (e.mustRead) EXPECT_FALSE(render::Overlap(drawnMine->box, e.box)) << e.name << " at " << w->time().time;
  });
  EXPECT_GT(grownFrames, 60) << "the player's character never grew with its tag shown";
}

// Where the screen's side (or its safe area) would cut a name, it is slid inside or hidden; on the start
// grids the outer lanes stand at the screen's edges.
class NameTagsAtTheEdge : public NameTagsDrawn, public ::testing::WithParamInterface<const char*> {};

TEST_P(NameTagsAtTheEdge, NoTagIsDrawnCutByTheScreensSide) {
  w->ui().safeAreaInset = {0, 0, 30, 30};
  int slidFrames = 0, frames = 0;
  Play(GetParam(), [&] {
    const std::vector<const DrawnElement*> tags = ListTags();
    ++frames;
    bool slid = false;
    for (const DrawnElement* t : tags) {
      // A unit of slack: the letters' outline is measured from the face's shape.
      EXPECT_GE(t->box.min.x, drawn.safeArea.min.x - 1) << t->name << " at " << w->time().time;
      EXPECT_LE(t->box.max.x, drawn.safeArea.max.x + 1) << t->name << " at " << w->time().time;
      slid = slid || static_cast<const platform::WorldText*>(t->id)->shownShift != platform::Vec3(0);
    }
    slidFrames += slid ? 1 : 0;
  });
  EXPECT_GT(slidFrames, 0) << "no name was ever slid inside the edge in " << frames << " frames";
}

std::string SceneCase(const ::testing::TestParamInfo<const char*>& info) { return testing_support::CaseName({info.param}); }

INSTANTIATE_TEST_SUITE_P(Scenes, NameTagsAtTheEdge, ::testing::Values("Dash 4Q", "Gap Jump 4Q"), SceneCase);

// Close to the camera (the finish camera's) a tag is drawn no larger than the largest name size, the
// player's arrow no taller than its tallest, and no tag behind the end panel (within a few per cent: both
// are sized about their middles, and drawn in perspective).
class NameTagsAtTheEnd : public NameTagsDrawn, public ::testing::WithParamInterface<const char*> {};

TEST_P(NameTagsAtTheEnd, NoGiantTagAndNoneBehindTheEndPanel) {
  int panelFrames = 0;
  // The end panel comes up a while after the round is decided.
  Play(GetParam(), [&] {
    const std::vector<const DrawnElement*> tags = ListTags();
    const DrawnElement* panel = nullptr;
    for (const DrawnElement& e : drawn.elements)
      if (e.kind == DrawnKind::Panel && e.name == "End Panel") panel = &e;
    panelFrames += panel ? 1 : 0;
    for (const DrawnElement& e : drawn.elements)
      if (e.name.ends_with(" / marker")) EXPECT_LE(e.box.height(), render::kTallestMarker * 1.04f) << "the player's arrow looms at " << w->time().time;
    for (const DrawnElement* t : tags) {
      const bool mine = static_cast<const platform::WorldText*>(t->id) == PlayerTag();
      const float largest = quizdown::kLargestNameHeight * (mine ? quizdown::PlayerNameplate().sizeFactor : 1.0f);
      EXPECT_LE(t->textSize, largest * 1.04f) << t->name << " at " << w->time().time;
      if (panel) EXPECT_FALSE(render::Overlap(t->box, panel->box)) << t->name << " behind the end panel at " << w->time().time;
    }
  }, 300);
  EXPECT_GT(panelFrames, 0) << "the end panel never showed";
}

INSTANTIATE_TEST_SUITE_P(Scenes, NameTagsAtTheEnd, ::testing::Values("Trap Door 10", "Dash 4Q", "Wind Up 8", "Gap Jump 4Q"), SceneCase);

// In the trap door's crowd the player's ring is drawn over every contestant standing before it.
TEST_F(NameTagsDrawn, ThePlayersRingIsDrawnOverTheContestantsBeforeIt) {
  int hidingParts = 0;
  Play("Trap Door 10", [&] {
    renderer.ListDrawn(w.world(), w->screenSize(), drawn);
    platform::CharacterVisual* player = nullptr;
    for (auto* c : w->FindObjectsOfType<platform::CharacterVisual>())
      if (c->isPlayer) player = c;
    if (!player) return;
    const DrawnElement* ring = nullptr;
    float playerNearest = 1e30f;
    for (const DrawnElement& e : drawn.elements) {
      if (e.id != player) continue;
      if (e.name.ends_with(" / ring")) ring = &e;
      else if (e.depth > 0) playerNearest = std::min(playerNearest, e.depth);
    }
    ASSERT_NE(ring, nullptr) << "the player's ring is not drawn at " << w->time().time;
    for (const DrawnElement& e : drawn.elements)
      if (e.kind == DrawnKind::Character && e.id != player && e.depth < playerNearest && render::Overlap(e.box, ring->box)) {
        ++hidingParts;
        EXPECT_TRUE(render::DrawnOver(*ring, e)) << e.name << " hides the player's ring at " << w->time().time;
      }
  });
  EXPECT_GT(hidingParts, 0) << "no contestant ever stood before the player";
}

}  // namespace
