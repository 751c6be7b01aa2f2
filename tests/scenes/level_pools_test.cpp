#include <gtest/gtest.h>

#include "platform/scene/scene_registry.h"
#include "scenes/level_pools.h"

namespace {

using Names = std::vector<std::string>;

platform::SceneRegistry RegistryOf(const std::vector<std::pair<std::string, std::string>>& scenes) {
  platform::SceneRegistry registry;
  for (const auto& [name, kind] : scenes) registry.AddScene(name, [](platform::World&) {}, kind);
  return registry;
}

TEST(LevelPools, DashScenesStandInForKindsThatHaveNoSceneYet) {
  auto pools = scenes::LevelPoolsOf(RegistryOf({{"Menu", "MENU"}, {"Dash 3Q", "DASH"}, {"Dash 4Q", "DASH"}}));
  EXPECT_EQ(pools.nonFinal, (Names{"Dash 3Q", "Dash 4Q"}));
  EXPECT_EQ(pools.final, (Names{"Dash 3Q", "Dash 4Q"}));
  EXPECT_EQ(pools.firstSession, (Names{"Dash 3Q", "Dash 4Q", "Dash 3Q", "Dash 4Q", "Dash 3Q"}));
}

TEST(LevelPools, EachKindTakesItsPlaceOnceItsScenesRegister) {
  auto pools = scenes::LevelPoolsOf(RegistryOf({{"Dash 3Q", "DASH"},
                                                {"Gap Jump 3", "GAPJUMP"},
                                                {"Trap Door 10", "TRAPDOOR"},
                                                {"Wind Up 8", "WINDUP"},
                                                {"Rapid Fire Stage", "RAPIDFIRE"},
                                                {"Splash", "SPLASH"}}));
  EXPECT_EQ(pools.nonFinal, (Names{"Dash 3Q", "Trap Door 10", "Gap Jump 3", "Wind Up 8"}));
  EXPECT_EQ(pools.final, (Names{"Rapid Fire Stage"}));
  EXPECT_EQ(pools.firstSession, (Names{"Dash 3Q", "Gap Jump 3", "Trap Door 10", "Wind Up 8", "Rapid Fire Stage"}));
}

}  // namespace
