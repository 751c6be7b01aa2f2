#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/dash/dash_ai_controller.h"
#include "levels/dash/dash_player_controller.h"
#include "levels/dash/dash_race.h"
#include "levels/dash/door_object.h"
#include "levels/dash/doors_behavior.h"
#include "levels/rapidfire/rapid_fire_behavior.h"
#include "levels/rapidfire/rapid_fire_player_controller.h"
#include "state/dip.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "presentation/player_crown.h"
#include "questions/question_manager.h"
#include "scenes/dash_scenes.h"
#include "scenes/dash_templates.h"
#include "scenes/gapjump_scenes.h"
#include "scenes/menu_scene.h"
#include "scenes/rapid_fire_scenes.h"
#include "scenes/scene_catalog.h"
#include "scenes/trapdoor_scenes.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "support/case_name.h"
#include "support/test_world.h"
#include "support/process_reset.h"

namespace {

using quizdown::DIP;
using quizdown::PrefKeys;

using testing_support::ResetProcess;

class Sim : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcess(); }
  void TearDown() override { ResetProcess(); }
  testing_support::TestWorld w{scenes::RegisterAll};
};

TEST_F(Sim, BotPlaysWholeMatchesFromTheMenuToTheMenu) {
  quizdown::SimRunner runner(w.world(), {1.0, false});
  // Every scene load, told apart by its objects: the same level may come twice in a row.
  std::vector<std::string> scenesShown;
  std::vector<int> harderLeft;  // questions above difficulty 1 in the match's pools, as each scene opens
  platform::Ref<platform::GameObject> sceneMark;
  // The final's match-win sequence as the player sees it: the crown, then the congratulation.
  bool crownShown = false;
  bool congratulated = false;
  runner.onFrame = [&] {
    if (auto* round = quizdown::RapidFireBehavior::Instance.Get(); round && round->player && round->player->crown)
      crownShown |= round->player->crown->transform().localScale().x > 0.99f;
    if (auto* ui = quizdown::GameUi::Instance.Get(); ui && ui->congratsText && quizdown::LevelManager::IsFinalRound)
      congratulated |= crownShown && ui->congratsText->activeInHierarchy();
    if (sceneMark) return;
    scenesShown.push_back(w->sceneName());
    sceneMark = &w->CreateObject("Scene Mark");
    int harder = 0;
    for (const auto* pool : {&quizdown::QuestionManager::availableQuestions_mc, &quizdown::QuestionManager::availableQuestions_fe})
      for (const auto& q : *pool) harder += q->difficulty > 1 ? 1 : 0;
    harderLeft.push_back(harder);
  };

  // A fresh data folder: the bot is asked for a country before the match can start.
  const quizdown::MatchResult won = runner.PlayMatch(scenes::kMenuScene);
  ASSERT_TRUE(won.finished);
  EXPECT_TRUE(won.won);
  EXPECT_TRUE(quizdown::HasPref(w.prefs(), PrefKeys::ppPlayerCountry));
  ASSERT_EQ(won.rounds.size(), 5u);
  // The first session's second round is a gap jump, typed through the answer field.
  EXPECT_TRUE(won.rounds[1].scene == scenes::kGapJump3QScene || won.rounds[1].scene == scenes::kGapJump4QScene);
  // A first match plays the first-session sequence: one round of each kind there is.
  const std::vector<std::string>& sequence = quizdown::LevelManager::Instance->firstSessionLevelSequence;
  ASSERT_EQ(sequence.size(), 5u);
  EXPECT_TRUE(sequence[2] == scenes::kTrapDoor10Scene || sequence[2] == scenes::kTrapDoor14Scene);
  for (size_t i = 0; i < won.rounds.size(); ++i) {
    const quizdown::RoundResult& round = won.rounds[i];
    SCOPED_TRACE(round.scene);
    const bool final = i + 1 == won.rounds.size();
    EXPECT_EQ(round.scene, sequence[i]);
    // The sequence ends in the real final.
    if (final) EXPECT_TRUE(round.scene == scenes::kRapidFireStudioScene || round.scene == scenes::kRapidFireSkyScene);
    EXPECT_TRUE(round.qualified);
    EXPECT_LE(round.place, final ? 1 : 3);
  }
  EXPECT_TRUE(crownShown);
  EXPECT_TRUE(congratulated);
  // Menu, five rounds each through its end panel, and the menu again.
  ASSERT_EQ(scenesShown.size(), 7u);
  EXPECT_EQ(scenesShown.front(), scenes::kMenuScene);
  EXPECT_EQ(scenesShown.back(), scenes::kMenuScene);
  // Every difficulty is asked before the final; the final asks only the easiest.
  ASSERT_EQ(harderLeft.size(), 7u);
  EXPECT_LT(harderLeft[5], harderLeft[1]);
  EXPECT_EQ(harderLeft[6], harderLeft[5]);
  EXPECT_EQ(w->sceneName(), scenes::kMenuScene);
  EXPECT_FALSE(quizdown::LevelManager::IsPlayingMatch);
  EXPECT_EQ(quizdown::ReadPref(w.prefs(), PrefKeys::ppMatchesPlayed, 0), 1);
  EXPECT_EQ(quizdown::ReadPref(w.prefs(), PrefKeys::ppTotalMatchVictories, 0), 1);

  // A bot that always takes a wrong door is out in the first round where three AIs beat it (hard
  // questions trip the AIs too, so not always the first) and goes back by the menu button.
  runner.bot().choices.skill = 0;
  const quizdown::MatchResult lost = runner.PlayMatch(scenes::kMenuScene);
  ASSERT_TRUE(lost.finished);
  EXPECT_FALSE(lost.won);
  ASSERT_FALSE(lost.rounds.empty());
  ASSERT_LT(lost.rounds.size(), 5u);
  for (size_t i = 0; i + 1 < lost.rounds.size(); ++i) EXPECT_TRUE(lost.rounds[i].qualified);
  EXPECT_FALSE(lost.rounds.back().qualified);
  EXPECT_GE(lost.rounds.back().place, 4);
  EXPECT_EQ(w->sceneName(), scenes::kMenuScene);
  EXPECT_EQ(quizdown::ReadPref(w.prefs(), PrefKeys::ppMatchesPlayed, 0), 2);
  EXPECT_EQ(quizdown::ReadPref(w.prefs(), PrefKeys::ppTotalMatchVictories, 0), 1);
}

// Watches every runner of a dash round, frame by frame.
struct RoundWatch {
  int offTrack = 0;    // frames a runner was off the track's width or below its floor
  int stalls = 0;      // an AI held still for a while before the finish
  std::map<const quizdown::DoorsBehavior*, std::set<int>> aiDoors;  // the doors AIs ran through, by segment
  std::map<const quizdown::DashAiController*, std::pair<float, double>> lastAdvance;  // z, game time
  std::map<std::pair<const quizdown::DashAiController*, const quizdown::DoorsBehavior*>, bool> passed;

  void Look(platform::World& w) {
    quizdown::GameManager* director = quizdown::GameManager::Instance.Get();
    auto* race = director ? dynamic_cast<quizdown::DashRace*>(director->levelKind.Get()) : nullptr;
    if (!race || !race->dashPlayer || !race->dashPlayer->hasStarted) return;
    auto onTrack = [](const platform::Vec3& p) {
      return p.x >= scenes::dash::kTrackLeft && p.x <= scenes::dash::kTrackRight && p.y > -0.2f;
    };
    if (!onTrack(race->dashPlayer->transform().position())) ++offTrack;
    const auto segments = w.FindObjectsOfType<quizdown::DoorsBehavior>();
    const double now = w.time().time;
    for (const auto& ref : race->dashAis) {
      const quizdown::DashAiController* ai = ref.Get();
      const platform::Vec3 p = ai->transform().position();
      if (!onTrack(p)) ++offTrack;
      auto& [z, since] = lastAdvance.try_emplace(ai, p.z, now).first->second;
      if (p.z > z + 1e-3f) {
        z = p.z;
        since = now;
      } else if (ai->speedMultiplier > 0 && now - since > 0.3) {
        ++stalls;
        since = now;
      }
      for (const quizdown::DoorsBehavior* segment : segments) {
        const float doorZ = segment->doors.front()->transform().position().z;
        bool& done = passed[{ai, segment}];
        if (done || p.z < doorZ) continue;
        done = true;
        int nearest = 0;
        for (size_t d = 1; d < segment->doors.size(); ++d)
          if (std::abs(segment->doors[d]->transform().position().x - p.x) <
              std::abs(segment->doors[static_cast<size_t>(nearest)]->transform().position().x - p.x))
            nearest = static_cast<int>(d);
        aiDoors[segment].insert(nearest);
      }
    }
  }
};

class SimRound : public Sim, public ::testing::WithParamInterface<const char*> {};

TEST_P(SimRound, RunnersStayOnTheTrackKeepMovingAndSpreadOverTheDoors) {
  quizdown::SimRunner runner(w.world(), {0.6, false});
  RoundWatch watch;
  runner.onFrame = [&] { watch.Look(w.world()); };
  const quizdown::RoundResult round = runner.PlayRound(GetParam());
  ASSERT_TRUE(round.decided);
  EXPECT_GE(round.gameSeconds, 20.0);
  EXPECT_LE(round.gameSeconds, 40.0);
  EXPECT_EQ(watch.offTrack, 0);
  EXPECT_EQ(watch.stalls, 0);
  EXPECT_FALSE(watch.aiDoors.empty());
  // At two doors every wrong AI takes the one wrong door, and on a hard question (12 % right) no AI of
  // eleven is right about a quarter of the time; with three or more doors the wrong ones spread.
  for (const auto& [segment, doors] : watch.aiDoors)
    if (segment->doors.size() > 2) EXPECT_GE(doors.size(), 2u) << segment->doors.size() << " doors";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SimRound, ::testing::Values(scenes::kDash3QScene, scenes::kDash4QScene),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return testing_support::CaseName({info.param});
                         });

struct SkillCase {
  double skill;
  bool qualified;
  float size;  // the player grows a step at every right door
};

class SimSkill : public Sim, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SimSkill, BotSteersThroughTheDoorsItChoosesByDragging) {
  const SkillCase& c = GetParam();
  quizdown::SimRunner runner(w.world(), {c.skill, false});
  const quizdown::RoundResult round = runner.PlayRound(scenes::kDash4QScene);
  ASSERT_TRUE(round.decided);
  EXPECT_EQ(round.qualified, c.qualified);
  EXPECT_EQ(runner.bot().tally().answered, 4);
  EXPECT_EQ(runner.bot().tally().right, c.skill >= 1 ? 4 : 0);
  auto* race = dynamic_cast<quizdown::DashRace*>(quizdown::GameManager::Instance->levelKind.Get());
  EXPECT_NEAR(race->dashPlayer->currentScaleAmount, c.size, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Skills, SimSkill, ::testing::Values(SkillCase{1.0, true, 1.8f}, SkillCase{0.0, false, 1.0f}),
                         [](const ::testing::TestParamInfo<SkillCase>& info) {
                           return testing_support::CaseName({"Skill", testing_support::NumberName(info.param.skill)});
                         });

TEST(SimDeterminism, SameSeedSameRound) {
  auto play = [] {
    ResetProcess();
    testing_support::TestWorld w{scenes::RegisterAll};
    quizdown::SimRunner runner(w.world(), {0.6, false});
    const quizdown::RoundResult round = runner.PlayRound(scenes::kDash3QScene);
    auto* race = dynamic_cast<quizdown::DashRace*>(quizdown::GameManager::Instance->levelKind.Get());
    std::vector<float> at;
    for (const auto& p : race->AiPositions()) at.push_back(p.z);
    at.push_back(race->PlayerPosition()->x);
    return std::make_tuple(round.frames, round.place, round.qualified, at, runner.bot().tally().right);
  };
  EXPECT_EQ(play(), play());
  ResetProcess();
}

}  // namespace
