// The player's arrow is drawn over the whole scene, so it shows through a crowd standing before the player;
// an opponent has none.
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
  for (const bool player : {true, false}) {
    render::SceneBuckets out;
    render::CharacterLook look;
    look.isPlayer = player;
    render::BuildCharacter(look, render::CharacterPose{}, platform::Mat4(1), 0, view, &ground, sprites, out);
    EXPECT_EQ(out.overScene.size(), player ? 2u : 0u) << (player ? "player" : "opponent");
    EXPECT_TRUE(out.effects.empty()) << "nothing of it among what nearer shapes hide";
  }
}

}  // namespace
