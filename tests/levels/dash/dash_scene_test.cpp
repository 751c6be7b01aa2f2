#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/dash_race.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "levels/dash/finish.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/world_text.h"
#include "presentation/player_nameplate.h"
#include "state/dip.h"
#include "platform/ui/visibility_group.h"
#include "platform/world.h"
#include "scenes/dash_scenes.h"
#include "scenes/dash_templates.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "support/case_name.h"
#include "support/test_world.h"

namespace {

struct SceneCase {
  const char* name;
  int opponents;
  std::vector<int> doors;  // of each segment along the course
};

class DashScene : public ::testing::TestWithParam<SceneCase> {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

TEST_P(DashScene, BuildsItsCourseAndFieldOnTheFirstFrame) {
  const SceneCase& c = GetParam();
  const auto scenesKnown = w->registry().Scenes();
  const auto entry = std::find_if(scenesKnown.begin(), scenesKnown.end(), [&](const auto& s) { return s.first == c.name; });
  ASSERT_NE(entry, scenesKnown.end());
  EXPECT_EQ(entry->second, "DASH");

  ASSERT_TRUE(w.LoadScene(c.name));
  w.Step();
  quizdown::GameManager& director = *quizdown::GameManager::Instance;
  auto* race = dynamic_cast<quizdown::DashRace*>(director.levelKind.Get());
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(director.howManyQuestionsPerRound, static_cast<int>(c.doors.size()));
  ASSERT_TRUE(race->dashPlayer);
  EXPECT_EQ(race->dashAis.size(), static_cast<size_t>(c.opponents));
  EXPECT_EQ(race->dashPlayer->gameObject().tag(), "Player");
  for (const auto& ai : race->dashAis) EXPECT_EQ(ai->gameObject().tag(), "AI");
  // Every runner a lane marker set for each door count.
  EXPECT_EQ(race->dashPlayer->positions_2Door.size(), 2u);
  EXPECT_EQ(race->dashPlayer->positions_3Door.size(), 3u);
  EXPECT_EQ(race->dashPlayer->positions_4Door.size(), 4u);

  std::vector<quizdown::DoorsBehavior*> segments = w->FindObjectsOfType<quizdown::DoorsBehavior>();
  std::sort(segments.begin(), segments.end(),
            [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
  ASSERT_EQ(segments.size(), c.doors.size());
  for (size_t i = 0; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i]->doors.size(), static_cast<size_t>(c.doors[i]));
    ASSERT_TRUE(segments[i]->question) << "segment " << i;
    // Real questions on real doors: exactly one door shows the right answer.
    int right = 0;
    for (const auto& door : segments[i]->doors) right += door->ShownAnswer() == segments[i]->question->GetCorrectAnswer();
    EXPECT_EQ(right, 1);
  }
  // The next segment begins no further than a hair past the end of the one before, so runners never fall.
  for (size_t i = 1; i < segments.size(); ++i)
    EXPECT_LE(segments[i]->transform().position().z - segments[i - 1]->transform().position().z,
              scenes::dash::kSegmentLength + 0.4f);
  auto* finish = w->FindObjectOfType<quizdown::Finish>();
  ASSERT_NE(finish, nullptr);
  const float L = scenes::dash::kSegmentLength;
  const float n = static_cast<float>(c.doors.size());
  // Spans: the first adds L, the second L + 0.35, middle ones L, the last L + 0.075; then 6.725.
  const float expected = n * L + 0.35f + 0.075f + 6.725f;
  EXPECT_NEAR(finish->transform().position().z, expected, 1e-3f);
  ASSERT_TRUE(quizdown::GameUi::Instance);
  EXPECT_EQ(quizdown::GameUi::Instance->dashFinish.Get(), &finish->transform());
}

INSTANTIATE_TEST_SUITE_P(Scenes, DashScene,
                         ::testing::Values(SceneCase{scenes::kDash3QScene, 9, {2, 3, 4}},
                                           SceneCase{scenes::kDash4QScene, 11, {2, 3, 3, 4}}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                           return testing_support::CaseName({info.param.name});
                         });

// Opened straight from the command line, a level shows the stored name and keeps the stored haptics switch,
// as it would after the menu.
TEST_F(DashScene, OpenedDirectlyItUsesTheStoredPlayerState) {
  quizdown::DIP::Player::playerName.clear();
  quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppPlayerName, std::string("Zed 42"));
  quizdown::WritePref(w.prefs(), quizdown::PrefKeys::ppMuteHaptic, 1);
  ASSERT_TRUE(w.LoadScene(scenes::kDash3QScene));
  w.Step();
  EXPECT_EQ(quizdown::DIP::Player::playerName, "Zed 42");
  EXPECT_FALSE(w->haptics().enabled());
  auto* nameplate = w->FindObjectOfType<quizdown::PlayerNameplate>();
  ASSERT_NE(nameplate, nullptr);
  auto* label = nameplate->gameObject().GetComponentInChildren<platform::WorldText>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->PlainText(), "Zed 42");
  quizdown::DIP::Player::playerName.clear();
}

// A beaten player who stays on the result while the rest of the field crosses the line: the round is
// settled once, so one buzz and one result, the lose content alone, with no players-left draw.
TEST_F(DashScene, AnEliminatedPlayerWhoWaitsSeesOneResult) {
  quizdown::SimRunner runner(w.world(), {0.0, false});
  runner.bot().panelDelay = 1e6f;  // looks at the result and never presses a button
  const quizdown::RoundResult round = runner.PlayRound(scenes::kDash4QScene);
  ASSERT_TRUE(round.decided);
  ASSERT_FALSE(round.qualified);
  auto* race = dynamic_cast<quizdown::DashRace*>(quizdown::GameManager::Instance->levelKind.Get());
  std::vector<int> counts{quizdown::LevelManager::PlayersLeft};
  int panelFrames = 0;
  const double until = w->time().unscaledTime + 10;
  while (w->time().unscaledTime < until) {
    w.Step();
    if (quizdown::LevelManager::PlayersLeft != counts.back()) counts.push_back(quizdown::LevelManager::PlayersLeft);
    if (quizdown::GameUi::Instance->endGamePanel->activeSelf()) ++panelFrames;
  }
  // Every AI has crossed by now and asked the director again.
  int finished = 0;
  for (const auto& ai : race->dashAis) finished += ai->speedMultiplier == 0;
  EXPECT_EQ(finished, static_cast<int>(race->dashAis.size()));
  int buzzes = 0;
  for (const auto& played : w.haptics().played()) buzzes += played.kind == platform::HapticKind::SoftImpact;
  EXPECT_EQ(buzzes, 1);
  EXPECT_EQ(counts.size(), 1u);
  EXPECT_EQ(panelFrames, 0);
  EXPECT_EQ(quizdown::GameUi::Instance->cgLose->alpha, 1);
}

}  // namespace
