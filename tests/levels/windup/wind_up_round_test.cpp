/*
 * Checks the wind-up round at two levels. In the real scenes a bot plays to the end while a
 * per-frame callback records take-off, landing times and landing order; after the round these
 * records are compared with the scoreboard, the winner and the round's result. The smaller tests
 * build four rows by hand and post distances straight to the board, or call the place count with
 * plain numbers. Both levels rest on one rule: rows fill from the last to the first, and whoever
 * fills the top row wins.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "levels/windup/wind_up_ai_controller.h"
#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_player_controller.h"
#include "levels/windup/wind_up_scoreboard_behavior.h"
#include "levels/windup/wind_up_scoreboard_slot.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/transform.h"
#include "scenes/scene_catalog.h"
#include "scenes/windup_scenes.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "state/dip.h"
#include "support/test_world.h"

namespace {

using quizdown::WindUpBehavior;
using quizdown::WindUpFlyer;

// One round to play: the scene, how many AIs it must hold besides the player, and the bot's skill,
// where 1 is expected to qualify and 0 is not.
struct RoundCase {
  const char* scene;
  int opponents;
  double skill;
};

class WindUpRound : public ::testing::TestWithParam<RoundCase> {
 protected:
  void SetUp() override {
    // The country data is static and outlives a test's world, so it is emptied before each round
    // to keep one case from leaking into the next.
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

// The bot plays a whole round of the real scene: the take-off, every landing within 15 s of it on the
// floor and inside its edges, the scoreboard full in landing order, and the round settled in 40 to 55 s.
TEST_P(WindUpRound, ABotPlaysTheRealSceneToItsEnd) {
  const RoundCase& c = GetParam();
  quizdown::SimRunner runner(w.world(), {c.skill, false});
  // Keyed by flyer rather than by name, so two flyers with the same name would still count as two
  // landings.
  std::map<const WindUpFlyer*, double> landedAt;
  std::vector<std::string> landingOrder;
  double takeOff = -1;
  // The callback runs inside PlayRound and captures the locals above by reference, so they must be
  // declared before it and outlive the call.
  runner.onFrame = [&] {
    WindUpBehavior* round = WindUpBehavior::Instance.Get();
    if (!round) return;
    std::vector<const WindUpFlyer*> flyers{round->player.Get()};
    for (const auto& ai : round->ais) flyers.push_back(ai.Get());
    for (const WindUpFlyer* flyer : flyers) {
      // Set once, by whichever flyer is first seen flying; all flight times below are measured
      // from this one moment.
      if (takeOff < 0 && flyer->isFlying) takeOff = w->time().time;
      // A landed flyer stays landed in later frames, so the lookup keeps just its first landing
      // and the position it had then.
      if (flyer->hasLanded() && !landedAt.count(flyer)) {
        landedAt[flyer] = w->time().time;
        // The cast gives null for the player, who has no playerName of its own here and is known
        // by the stored one.
        const auto* ai = dynamic_cast<const quizdown::WindUpAiController*>(flyer);
        landingOrder.push_back(ai ? ai->playerName : quizdown::DIP::Player::playerName);
        const platform::Vec3 at = flyer->transform().position();
        EXPECT_LT(std::abs(at.x), 9.0f) << "off the floor's side";
        EXPECT_GT(at.y, -2.5f) << "below the floor";
      }
    }
  };
  const quizdown::RoundResult result = runner.PlayRound(c.scene);
  ASSERT_TRUE(result.decided);
  EXPECT_GE(result.gameSeconds, 40.0);
  EXPECT_LE(result.gameSeconds, 55.0);

  WindUpBehavior& round = *WindUpBehavior::Instance;
  ASSERT_EQ(round.ais.size(), static_cast<size_t>(c.opponents));
  // Seven opponents must give eight landings. A flyer that never came down would make this fail
  // before the board is read.
  ASSERT_EQ(landedAt.size(), static_cast<size_t>(c.opponents + 1));
  for (const auto& [flyer, at] : landedAt) EXPECT_LE(at - takeOff, 15.0) << "a flight over 15 s";
  // Rows fill from the bottom: the first to land is in the last row, the last to land on top and the winner.
  auto& board = *quizdown::WindUpScoreboardBehavior::Instance;
  // With eight rows and eight landings, i = 0 reads slot 7 at the bottom and i = 7 reads slot 0 at
  // the top.
  for (size_t i = 0; i < landingOrder.size(); ++i)
    EXPECT_EQ(board.slots[board.slots.size() - 1 - i]->tPlayerName->PlainText(), landingOrder[i]);
  EXPECT_EQ(board.winningPlayerName, landingOrder.back());
  EXPECT_EQ(result.qualified, c.skill >= 1) << "skill " << c.skill;
  for (const auto& line : w.log().lines())
    EXPECT_NE(line.level, platform::LogLevel::Warning) << line.message;
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindUpRound,
                         ::testing::Values(RoundCase{scenes::kWindUp8Scene, 7, 1.0}, RoundCase{scenes::kWindUp10Scene, 9, 1.0},
                                           RoundCase{scenes::kWindUp10Scene, 9, 0.0}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique. The suffix separates the two cases that
                           // share a scene, and the loop below replaces the spaces.
                           std::string name = std::string(info.param.scene) + (info.param.skill >= 1 ? " right" : " wrong");
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST(WindUpPlaces, ATieWithThePlayerDoesNotCountAsAhead) {
  // The comparison is strict. Against 10, the values 10.01 and 30 count and 10 does not, which
  // gives 2; against -1, 0 is ahead and -2 is behind, which gives 1. An empty list gives 0.
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(10, {}), 0);
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(10, {10, 10, 9.99f}), 0);
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(10, {10.01f, 10, 30}), 2);
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(-1, {0, -2}), 1);  // landed behind the line
}

// A scoreboard of four rows for the player and three AIs, built in code to count its posts.
class WindUpScoreboard : public ::testing::Test {
 protected:
  // Builds the rows before the first step, then names the AIs and hands them to the board. Two of
  // them are called ANN on purpose, so the board must count posts and not distinct names.
  void SetUp() override {
    quizdown::DIP::Player::playerName = "ME";
    round = &w->CreateObject("Round").AddComponent<WindUpBehavior>();
    board = &w->CreateObject("Scoreboard").AddComponent<quizdown::WindUpScoreboardBehavior>();
    for (int i = 0; i < 4; ++i) {
      platform::GameObject& row = w->CreateObject("Row " + std::to_string(i));
      auto& slot = row.AddComponent<quizdown::WindUpScoreboardSlot>();
      slot.tPlayerName = &w->CreateObject("Name", &row.transform()).AddComponent<platform::Text>();
      slot.tDistance = &w->CreateObject("Distance", &row.transform()).AddComponent<platform::Text>();
      board->slots.emplace_back(&slot);
    }
    std::vector<platform::Ref<quizdown::WindUpAiController>> ais;
    for (const char* name : {"ANN", "BOB", "ANN"}) {
      auto& ai = w->CreateObject(name).AddComponent<quizdown::WindUpAiController>();
      ais.emplace_back(&ai);
    }
    w.Step();
    for (auto& ai : ais) ai->playerName = ai->gameObject().name();
    board->SetUpSlotsWithAis(ais);
  }
  // Index 0 is the top row, the one filled last.
  std::string Row(size_t i) const { return board->slots[i]->tPlayerName->PlainText(); }

  // The world owns the round and the board; the two pointers below merely borrow them and are
  // valid as long as it lives.
  testing_support::TestWorld w;
  WindUpBehavior* round = nullptr;
  quizdown::WindUpScoreboardBehavior* board = nullptr;
};

// Three posts fill rows 3, 2 and 1 and leave EndRound unscheduled. The fourth fills row 0 and
// decides the round, so ME wins with 12 although ANN reached 50. Zero and negative distances use
// up a row like any other.
TEST_F(WindUpScoreboard, FillsFromTheBottomAndTheLastToLandWinsWhateverItsDistance) {
  board->PostDistance("ANN", 50);
  EXPECT_EQ(Row(3), "ANN");
  EXPECT_EQ(board->slots[3]->tDistance->text, "50.00<size=24>m</size>");
  board->PostDistance("BOB", 0);
  board->PostDistance("ANN", -1.5f);
  EXPECT_EQ(board->slots[1]->tDistance->text, "-1.50<size=24>m</size>");
  EXPECT_FALSE(round->IsInvoking("EndRound"));
  board->PostDistance("ME", 12);
  EXPECT_EQ(Row(0), "ME");
  EXPECT_EQ(board->winningPlayerName, "ME");
  EXPECT_TRUE(round->playerWon);
  EXPECT_TRUE(round->IsInvoking("EndRound"));
}

// The fourth post settles the winner. A fifth must leave the count at 4 and the top row as it was,
// since there is no row left for it to fill.
TEST_F(WindUpScoreboard, APostBeyondTheLastRowIsRefusedWithoutHarm) {
  for (const char* name : {"ME", "ANN", "BOB", "ANN"}) board->PostDistance(name, 10);
  EXPECT_EQ(board->winningPlayerName, "ANN");
  EXPECT_FALSE(round->playerWon);
  board->PostDistance("BOB", 99);
  EXPECT_EQ(board->postedSoFar, 4);
  EXPECT_EQ(board->winningPlayerName, "ANN");
  EXPECT_EQ(Row(0), "ANN");
}

}  // namespace
