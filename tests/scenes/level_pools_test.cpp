/*
 * Checks how the scenes in a registry become ordered level pools and a rule for which quests may
 * be drawn. RegistryOf builds each registry from name and kind pairs with empty scene builders, so
 * the results rest on registration alone. The pool tests compare whole lists, order included; the
 * quest test puts single units to the rule under three registries.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene_registry.h"
#include "progression/quest.h"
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
  // Five places are filled from two scenes, so the scenes alternate and the first comes round a
  // third time.
  EXPECT_EQ(pools.firstSession, (Names{"Dash 3Q", "Dash 4Q", "Dash 3Q", "Dash 4Q", "Dash 3Q"}));
}

TEST(LevelPools, EachKindTakesItsPlaceOnceItsScenesRegister) {
  auto pools = scenes::LevelPoolsOf(RegistryOf({{"Dash 3Q", "DASH"},
                                                {"Gap Jump 3", "GAPJUMP"},
                                                {"Trap Door 10", "TRAPDOOR"},
                                                {"Wind Up 8", "WINDUP"},
                                                {"Rapid Fire Stage", "RAPIDFIRE"},
                                                {"Splash", "SPLASH"}}));
  // The order goes by kind, not by registration: Trap Door 10 precedes Gap Jump 3 here although it
  // registered later, while the first session has them the other way round. Splash enters none of
  // the pools.
  EXPECT_EQ(pools.nonFinal, (Names{"Dash 3Q", "Trap Door 10", "Gap Jump 3", "Wind Up 8"}));
  EXPECT_EQ(pools.final, (Names{"Rapid Fire Stage"}));
  EXPECT_EQ(pools.firstSession, (Names{"Dash 3Q", "Gap Jump 3", "Trap Door 10", "Wind Up 8", "Rapid Fire Stage"}));
}

// Quests are drawn by what the registered scenes can raise: a kind's quests come back with its first scene.
TEST(LevelPools, QuestsAreDrawableOnceALevelSceneRaisesTheirUnit) {
  using Unit = quizdown::Quest::Unit;
  auto drawable = [](const platform::SceneRegistry& registry, Unit unit) {
    quizdown::Quest quest;
    quest.unit = unit;
    return scenes::QuestDrawRuleOf(registry)(quest);
  };
  const auto dashOnly = RegistryOf({{"Menu", "MENU"}, {"Dash 3Q", "DASH"}});
  const auto withWindUp = RegistryOf({{"Menu", "MENU"}, {"Dash 3Q", "DASH"}, {"Wind Up 8", "WINDUP"}});
  const auto noLevels = RegistryOf({{"Menu", "MENU"}});
  // Registering Wind Up 8 changes just the two WINDUP rows. MATCHWIN and the ANY units are
  // satisfied by Dash alone, but not by a menu.
  const struct {
    Unit unit;
    bool dashOnly, withWindUp, noLevels;
  } cases[] = {
      {Unit::MATCHWIN, true, true, false},          {Unit::QUALIFY_ANY, true, true, false},
      {Unit::QUESTIONS_ANY, true, true, false},     {Unit::QUESTIONS_DASH, true, true, false},
      {Unit::FIRSTPLACE_DASH, true, true, false},   {Unit::QUALIFY_WINDUP, false, true, false},
      {Unit::METERS_WINDUP, false, true, false},    {Unit::QUESTIONS_GAPJUMP, false, false, false},
      {Unit::QUALIFY_TRAPDOOR, false, false, false}, {Unit::QUESTIONS_RAPIDFIRE, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.unit));
    EXPECT_EQ(drawable(dashOnly, c.unit), c.dashOnly);
    EXPECT_EQ(drawable(withWindUp, c.unit), c.withWindUp);
    EXPECT_EQ(drawable(noLevels, c.unit), c.noLevels);
  }
}

}  // namespace
