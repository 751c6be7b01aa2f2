// The player's arrow is drawn over the whole scene, so it shows through a crowd standing before the player;
// an opponent has none, and a player whose arrow is put away keeps only its ring.
#include <gtest/gtest.h>

#include "fake_sources.h"
#include "render/character_rig.h"
#include "render/scene_buckets.h"

namespace {

TEST(PlayerMarker, OnlyThePlayerHasOneAndItIsDrawnOverTheScene) {
  render_testing::FakeSprites sprites;
  render::ViewAxes view;
  view.position = {0, 2, -8};
  const float ground = 0;
  struct Case {
    bool player, arrow;
    const char* what;
  };
  for (const Case c : {Case{true, true, "player"}, Case{true, false, "player, arrow put away"}, Case{false, false, "opponent"}}) {
    render::SceneBuckets out, opponent;
    render::CharacterLook look;
    look.isPlayer = c.player;
    look.arrow = c.arrow;
    render::BuildCharacter(look, render::CharacterPose{}, platform::Mat4(1), 0, view, &ground, sprites, out);
    EXPECT_EQ(out.overScene.size(), c.arrow ? 2u : 0u) << c.what;
    EXPECT_TRUE(out.effects.empty()) << c.what << ": nothing of it among what nearer shapes hide";
    render::BuildCharacter(render::CharacterLook{}, render::CharacterPose{}, platform::Mat4(1), 0, view, &ground, sprites, opponent);
    EXPECT_EQ(out.ground.size(), opponent.ground.size() + (c.player ? 1u : 0u)) << c.what << ": the ring";
  }
}

}  // namespace
