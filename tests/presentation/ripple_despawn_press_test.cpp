/*
 * Checks three small pieces of feedback on a hand-stepped world: a ripple drawn through the
 * camera's material, pooled objects that return themselves after a delay, and a button that
 * shrinks while pressed. Each fixture builds just the objects its tests need, then drives them
 * with pointer events or pool spawns. Nothing moves until a test steps the world, so each
 * expectation belongs to a known frame or moment. Results are read from where they land: material
 * values, active flags, pool counts and the transform's scale.
 */
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/graphics/post_effect.h"
#include "platform/object_pool.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "presentation/button_press_scale.h"
#include "presentation/despawn_after.h"
#include "presentation/ripple_post_processor.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using testing_support::TestWorld;

class Ripple : public ::testing::Test {
 protected:
  TestWorld w;
  platform::MaterialRef material = platform::MakeMaterial(platform::Color::Rgb(0xFFFFFF));
  // Members initialise in declaration order and Make() uses both the world and the material, so
  // this reference must stay below them.
  quizdown::RipplePostProcessor& ripple = Make();

  quizdown::RipplePostProcessor& Make() {
    material->shader = "ripple";
    auto& camera = w->CreateObject("Main Camera");
    auto& r = camera.AddComponent<quizdown::RipplePostProcessor>();
    r.rippleMaterial = material;
    r.maxAmount = 10;
    r.friction = 0.5f;
    return r;
  }
  // The fallback of -1 tells an amount that was never written from one written as 0.
  float Amount() const { return material->GetFloat("_Amount", -1); }
};

// Friction is the share of the amount kept from one frame to the next: with 0.5 the 10 of the
// press becomes 5, then 2.5.
TEST_F(Ripple, StartsAtFullStrengthWherePressedAndHalvesEachFrame) {
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 0);
  w.PointerDown({300, 400});
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 10);
  EXPECT_FLOAT_EQ(material->GetFloat("_CenterX"), 300);
  EXPECT_FLOAT_EQ(material->GetFloat("_CenterY"), 400);
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 5);
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 2.5f);
  // A new press while it fades restarts it at the new point.
  w.PointerUp({300, 400});
  w.Step();
  w.PointerDown({20, 30});
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 10);
  EXPECT_FLOAT_EQ(material->GetFloat("_CenterX"), 20);
  // The camera draws its picture through the ripple's material.
  auto* pass = ripple.gameObject().GetComponent<platform::PostEffect>();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->material, material);
}

// The two ends of the friction range: 10 * 0 is gone on the second frame, while 10 * 1 is still 10
// after thirty.
TEST_F(Ripple, FrictionZeroLastsOneFrameAndOneNeverFades) {
  ripple.friction = 0;
  w.PointerDown({1, 1});
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 10);
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 0);
  ripple.friction = 1;
  w.PointerUp({1, 1});
  w.Step();
  w.PointerDown({1, 1});
  w.Step(30);
  EXPECT_FLOAT_EQ(Amount(), 10);
}

// The press is real, yet the material must still receive 0, not stay unwritten at -1.
TEST_F(Ripple, NoneWhileThePlayerAsksForCalmerMotion) {
  w->SetReducedMotion(true);
  w.PointerDown({300, 400});
  w.Step();
  EXPECT_FLOAT_EQ(Amount(), 0);
}

class Despawn : public ::testing::Test {
 protected:
  static constexpr float kPlayDelay = 0.3f;
  static constexpr float kLife = 0.5f;
  TestWorld w{[](platform::World& world) {
    world.registry().AddTemplate("Puff", [](platform::GameObject& root) {
      // Five seconds far outlast the 0.5 s life, so an effect found stopped was stopped by the
      // return to the pool, not by running out.
      root.AddComponent<platform::ParticleEffect>().duration = 5;
      auto& d = root.AddComponent<quizdown::DespawnAfter>();
      d.playDelay = kPlayDelay;
      d.delay = kLife;
    });
    world.registry().AddTemplate("Bare", [](platform::GameObject& root) {
      auto& d = root.AddComponent<quizdown::DespawnAfter>();
      d.playDelay = kPlayDelay;
      d.delay = kLife;
    });
  }};
};

// The life counts from the end of the play delay, so the object leaves at 0.3 + 0.5 = 0.8 s. The
// checks fall at 0.25, 0.35, 0.75 and 0.85 s of scaled time, on either side of each limit.
// StepSeconds counts unscaled time, hence the division: at scale 0.5 the first wait is 0.5 s.
TEST_F(Despawn, PlaysAfterItsDelayAndGoesBackToThePoolAfterItsLife) {
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    w->SetTimeScale(scale);
    platform::GameObject* puff = w->pool().Spawn("Puff", Vec3(1, 2, 3));
    ASSERT_NE(puff, nullptr);
    auto* effect = puff->GetComponent<platform::ParticleEffect>();
    w.StepSeconds((kPlayDelay - 0.05) / scale);
    EXPECT_FALSE(effect->IsPlaying());
    w.StepSeconds(0.1 / scale);
    EXPECT_TRUE(effect->IsPlaying());
    w.StepSeconds((kLife - 0.1) / scale);
    EXPECT_TRUE(puff->activeSelf());
    w.StepSeconds(0.1 / scale);
    EXPECT_FALSE(puff->activeSelf());
    EXPECT_FALSE(effect->IsPlaying());
    // Still one on the second pass, so the first copy was reused and no second one made.
    EXPECT_EQ(w->pool().CountInactive("Puff"), 1);
  }
}

TEST_F(Despawn, WithoutParticlesItStillReturnsAndATakenOutCopyStartsAfresh) {
  platform::GameObject* bare = w->pool().Spawn("Bare", Vec3(0));
  w.StepSeconds(kPlayDelay + kLife + 0.05);
  EXPECT_FALSE(bare->activeSelf());

  platform::GameObject* puff = w->pool().Spawn("Puff", Vec3(0));
  // Stops at 0.6 s, with 0.2 s of the first life left to run.
  w.StepSeconds(kPlayDelay + kLife - 0.2);
  // Returned by hand and taken out again: the old waits are gone.
  w->pool().Despawn(*puff);
  // Getting the same object back is what makes leftover waits possible, so the rest of the test
  // depends on it.
  EXPECT_EQ(w->pool().Spawn("Puff", Vec3(0)), puff);
  // The first take-out's waits would have returned it 0.2 s from here.
  w.StepSeconds(0.25);
  EXPECT_TRUE(puff->activeSelf());
  EXPECT_FALSE(puff->GetComponent<platform::ParticleEffect>()->IsPlaying());
  // Brings the second life to 0.85 s, just past its own full 0.8 s.
  w.StepSeconds(kPlayDelay + kLife - 0.25 + 0.05);
  EXPECT_FALSE(puff->activeSelf());
}

class PressScale : public ::testing::Test {
 protected:
  TestWorld w;
  platform::GameObject& button = Make();

  // The rect is anchored to the canvas corner so that the presses at (200, 200) land on the
  // button, and one frame passes before any test touches it.
  platform::GameObject& Make() {
    auto& canvas = w->CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    auto& go = w->CreateObject("Button", &canvas.transform());
    auto& rect = go.AddComponent<platform::UiRect>();
    rect.anchorMin = rect.anchorMax = Vec2(0);
    rect.anchoredPosition = Vec2(200, 200);
    rect.sizeDelta = Vec2(200, 100);
    go.AddComponent<platform::Image>();
    go.AddComponent<platform::Button>();
    go.AddComponent<quizdown::ButtonPressScale>().pressedScale = 0.8f;
    w.Step();
    return go;
  }
  Vec3 Scale() const { return button.transform().localScale(); }
};

// Only x and y shrink; z keeps its 1 throughout.
TEST_F(PressScale, SquashesWhilePressedAndSpringsBackOnRelease) {
  w.PointerDown({200, 200});
  w.StepSeconds(0.3);
  EXPECT_NEAR(Scale().x, 0.8f, 1e-5f);
  EXPECT_NEAR(Scale().y, 0.8f, 1e-5f);
  EXPECT_FLOAT_EQ(Scale().z, 1);
  w.PointerUp({200, 200});
  w.StepSeconds(0.3);
  EXPECT_EQ(Scale(), Vec3(1));
}

TEST_F(PressScale, AnEarlyReleaseTurnsBackFromWhereverItIs) {
  w.PointerDown({200, 200});
  // Two frames must leave the scale strictly between rest and 0.8, or the release would not
  // interrupt anything; the two asserts guard that.
  w.Step(2);
  const float midway = Scale().x;
  ASSERT_LT(midway, 0.99f);
  ASSERT_GT(midway, 0.8f);
  w.PointerUp({200, 200});
  w.Step();
  // Heading back up at once, not finishing the squash first.
  EXPECT_GT(Scale().x, midway - 0.02f);
  // One full animation length is enough to get back to exactly 1, even from a partial squash.
  w.StepSeconds(quizdown::ButtonPressScale::animDur + 0.02);
  EXPECT_EQ(Scale(), Vec3(1));
}

}  // namespace
