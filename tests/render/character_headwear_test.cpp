#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "fake_sources.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/graphics/character_visual.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/world.h"
#include "render/scene_collector.h"
#include "support/test_world.h"

namespace {

using platform::Color;
using platform::Vec3;

const Color kBody = Color::Rgb(0xFF7B3A);
const Color kHat = Color::Rgb(0xFFC83D);

// The world position of the first drawn instance in a colour, and the top of its shape (y of its +y
// column's end, for shapes that stand on their origin).
struct Drawn {
  Vec3 origin;
  float topY;
};
std::optional<Drawn> FindDrawn(const render::SceneBuckets& out, render::RenderMesh mesh, Color color) {
  for (const auto& byPicture : out.opaque)
    for (const render::MeshInstance& m : byPicture[static_cast<size_t>(mesh)])
      if (std::abs(m.color[0] - color.r) < 1e-4f && std::abs(m.color[1] - color.g) < 1e-4f &&
          std::abs(m.color[2] - color.b) < 1e-4f)
        return Drawn{{m.rows[3], m.rows[7], m.rows[11]}, m.rows[7] + m.rows[5]};
  return std::nullopt;
}

// A crown worn on the head stays on it while the winner hops, squashes and turns; the same shape not
// worn stays where it stands, so the hopping head swallows it.
TEST(CharacterHeadwear, AWornCrownRidesTheBodysPoseAndAnUnwornOneDoesNot) {
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn ? "worn" : "not worn");
    testing_support::TestWorld w;
    auto& camera = w->CreateObject("Camera");
    camera.AddComponent<platform::Camera>();
    camera.transform().SetPosition({0, 2, -8});

    auto& contestant = w->CreateObject("Contestant");
    contestant.transform().SetLocalScale(Vec3(2));  // a grown winner
    auto& animator = contestant.AddComponent<platform::Animator>();
    auto& look = contestant.AddComponent<platform::CharacterVisual>();
    look.bodyColor = kBody;
    auto& crown = w->CreateObject("Crown");
    crown.transform().SetParent(&contestant.transform(), false);
    crown.transform().SetLocalPosition({0, look.height, 0});  // on the head of the body at rest
    auto& band = crown.AddComponent<platform::MeshRenderer>();
    band.material().color = kHat;
    if (worn) look.headwear = &crown.transform();
    animator.Play("Victory");

    render_testing::FakeSprites sprites;
    render_testing::FakeGlyphs glyphs;
    render::SceneCollector collector(sprites, glyphs);
    render::SceneBuckets out;
    render::SceneView view;
    float lowestGap = 1e9f, highestGap = -1e9f;
    for (int frame = 0; frame < 40; ++frame) {  // well over one hop
      w.Step();
      ASSERT_TRUE(collector.Collect(w.world(), {540, 960}, out, view));
      const auto body = FindDrawn(out, render::RenderMesh::Bean, kBody);
      const auto hat = FindDrawn(out, render::RenderMesh::Box, kHat);
      ASSERT_TRUE(body && hat);
      const float gap = hat->origin.y - body->topY;
      lowestGap = std::min(lowestGap, gap);
      highestGap = std::max(highestGap, gap);
    }
    if (worn) {
      EXPECT_NEAR(lowestGap, 0, 1e-3f);
      EXPECT_NEAR(highestGap, 0, 1e-3f);
    } else {
      EXPECT_LT(lowestGap, -0.3f);  // inside the head at the top of a hop
    }
  }
}

}  // namespace
