/*
 * Walks a two-second splash through its timeline with known random draws, and then follows the
 * real splash into the menu. The splash waits a quarter of its duration, punches the logo's scale
 * and rotation, and loads the main scene when the duration is up, all in game time. The last test
 * takes the manager instances while the splash is showing and compares them after the change of
 * scene, since the menu brings copies of its own that must give way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/ai_manager.h"
#include "menu/menu_scene_fixture.h"
#include "menu/splash_controller.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "progression/quest_manager.h"
#include "questions/question_manager.h"
#include "scenes/splash_scene.h"
#include "support/test_world.h"

using quizdown::SplashController;
using testing_support::TestWorld;

namespace {

// A splash of 2 s whose logo is a plain object, and a stand-in for the scene it loads.
void RegisterSmallSplash(platform::World& world) {
  // With a duration of 2 the logo rests until 0.5 s, swings until 1.7 s and the next scene loads
  // at 2 s. The tests below step to either side of these times.
  world.registry().AddScene("Small Splash", [](platform::World& w) {
    platform::GameObject& logo = w.CreateObject("Logo");
    auto& splash = w.CreateObject("Splash").AddComponent<SplashController>();
    splash.duration = 2;
    // The splash holds a pointer to this transform, so the logo has to be made first.
    splash.logo = &logo.transform();
    splash.scaleRange = {0.1f, 0.5f};
    splash.rotRange = {-20, 20};
    splash.elasticity = 0.5f;
    splash.mainSceneName = "Next";
  });
  world.registry().AddScene("Next", [](platform::World& w) { w.CreateObject("Next Thing"); });
}

TEST(Splash, PunchesTheLogoByTheDrawnAmountsAndLoadsTheMainSceneAtTheEnd) {
  TestWorld w(RegisterSmallSplash);
  // The splash draws in this order, rotation before the two scales, so swapping these lines would
  // give an axis the wrong amount. All three lie within the ranges set above, and they are queued
  // before the load so that they are there when drawn.
  w.random().QueueFloat(12);    // rotation about z
  w.random().QueueFloat(0.2f);  // scale x
  w.random().QueueFloat(0.4f);  // scale y
  ASSERT_TRUE(w.LoadScene("Small Splash"));
  platform::Transform& logo = w->FindObject("Logo")->transform();

  w.StepSeconds(0.45);  // before a quarter of the duration nothing moves
  EXPECT_EQ(logo.localScale(), platform::Vec3(1));
  EXPECT_EQ(logo.localEulerAngles(), platform::Vec3(0));

  // The clock now reads 0.8 s, which is 0.3 s into the punch.
  w.StepSeconds(0.35);  // into the punch
  const platform::Vec3 scale = logo.localScale();
  // An assert, because the ratio below divides by scale.x - 1 and says nothing if the logo has
  // hardly moved.
  ASSERT_GT(scale.x, 1.01f);
  EXPECT_NEAR((scale.y - 1) / (scale.x - 1), 2.0f, 1e-3f);  // both axes swing together, y twice as far
  EXPECT_EQ(scale.z, 1);
  const platform::Vec3 euler = logo.localEulerAngles();
  EXPECT_GT(euler.z, 0.5f);
  EXPECT_LT(euler.z, 12.01f);
  // Rotation and scale follow one curve: the share reached of the 12 degrees equals the share
  // reached of the 0.2.
  EXPECT_NEAR(euler.z / 12.0f, (scale.x - 1) / 0.2f, 1e-3f);
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.y, 0, 1e-3f);

  w.StepSeconds(0.9);  // the punch (1.2 s from 0.5 s) is over: back at rest, scene not yet changed
  EXPECT_NEAR(logo.localScale().x, 1, 1e-4f);
  EXPECT_NEAR(logo.localScale().y, 1, 1e-4f);
  EXPECT_EQ(w->sceneName(), "Small Splash");
  w.StepSeconds(0.35);  // 2.05 s: a quarter and three quarters of the duration have passed
  EXPECT_EQ(w->sceneName(), "Next");
}

TEST(Splash, WaitsInGameTime) {
  TestWorld w(RegisterSmallSplash);
  ASSERT_TRUE(w.LoadScene("Small Splash"));
  w->SetTimeScale(0.5f);
  w.StepSeconds(3.9);
  EXPECT_EQ(w->sceneName(), "Small Splash");
  w.StepSeconds(0.2);
  EXPECT_EQ(w->sceneName(), "Next");
}

TEST(Splash, WithoutAMainSceneItSaysSoAndStays) {
  TestWorld w([](platform::World& world) {
    // This splash has neither a logo nor a scene name, so it must cope with both being unset.
    world.registry().AddScene("Bare", [](platform::World& bare) { bare.CreateObject("Splash").AddComponent<SplashController>(); });
  });
  ASSERT_TRUE(w.LoadScene("Bare"));
  w.StepSeconds(2.5);
  EXPECT_EQ(w->sceneName(), "Bare");
  EXPECT_TRUE(w.log().Contains(platform::LogLevel::Error, "SplashController has no main scene to load."));
}

class SplashScene : public menu_test::MenuScene {};

TEST_F(SplashScene, TheGameOpensOnTheSplashWhichHandsItsManagersToTheMenu) {
  ASSERT_TRUE(w.LoadScene(scenes::kStartScene));
  w.Step();
  // These pointers are kept to compare identities later: the menu must go on with the same
  // objects, not with equal ones.
  auto* questions = quizdown::QuestionManager::Instance.Get();
  auto* quests = quizdown::QuestManager::Instance.Get();
  auto* names = quizdown::AiManager::Instance.Get();
  auto* levels = quizdown::LevelManager::Instance.Get();
  ASSERT_TRUE(questions && quests && names && levels);
  EXPECT_FALSE(questions->questions_mc_diff1.empty());
  EXPECT_FALSE(names->allUsernames.empty());
  EXPECT_GE(quests->allQuests.size(), 4u);
  EXPECT_EQ(levels->menuSceneName, scenes::kMenuScene);
  EXPECT_EQ(levels->roundsPerMatch, 5);

  EXPECT_TRUE(w.StepUntil([&] { return w->sceneName() == scenes::kMenuScene; }, 200));
  EXPECT_NEAR(w->time().time, scenes::kSplashSeconds, 0.05);
  // One more step lets the menu's copies finish removing themselves before they are counted.
  w.Step();
  EXPECT_TRUE(quizdown::MenuManager::Instance);
  // The menu's own copies removed themselves; the splash's live on.
  EXPECT_EQ(quizdown::QuestionManager::Instance.Get(), questions);
  EXPECT_EQ(quizdown::QuestManager::Instance.Get(), quests);
  EXPECT_EQ(quizdown::AiManager::Instance.Get(), names);
  EXPECT_EQ(quizdown::LevelManager::Instance.Get(), levels);
  // Instance could point to the right manager while a second one lives on, so the objects
  // themselves are counted as well.
  EXPECT_EQ(w->FindObjectsOfType<quizdown::QuestionManager>().size(), 1u);
  EXPECT_EQ(w->FindObjectsOfType<quizdown::QuestManager>().size(), 1u);
  EXPECT_EQ(w->FindObjectsOfType<quizdown::AiManager>().size(), 1u);
  EXPECT_EQ(w->FindObjectsOfType<quizdown::LevelManager>().size(), 1u);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

}  // namespace
