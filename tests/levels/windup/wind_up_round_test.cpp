/*
 * Plays wind-up rounds of the real scenes with a bot, then drives a small scoreboard built by
 * hand. In the scene tests a frame callback watches the flyers while the round runs, and what it
 * gathered is compared with the scoreboard and the round's result once the run is over. The
 * scoreboard tests skip the flying and post distances directly, so that ties, landing order and a
 * surplus post can be chosen exactly. Country data and the player's name are held in statics,
 * which the fixtures clear or set before a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "levels/windup/wind_up_ai_controller.h"
#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_player_controller.h"
#include "levels/windup/wind_up_scoreboard_behavior.h"
#include "levels/windup/wind_up_scoreboard_slot.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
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

struct RoundCase {
  const char* scene;
  // Opponents alone: the player flies too, so a case of 7 expects eight landings.
  int opponents;
  // The test expects anything below 1 to fail to qualify, so a new case should use 0.0 or 1.0,
  // where the outcome is not left to chance.
  double skill;
};

class WindUpScene : public ::testing::Test {
 protected:
  // These statics outlive the world of one test, so countries left by an earlier test are dropped
  // before a scene loads.
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

class WindUpRound : public WindUpScene, public ::testing::WithParamInterface<RoundCase> {};

// The bot plays a whole round of the real scene: the take-off, every landing within 15 s of it on the
// floor and inside its edges, the scoreboard full in order of distance, and the round settled in 40 to 55 s.
TEST_P(WindUpRound, ABotPlaysTheRealSceneToItsEnd) {
  const RoundCase& c = GetParam();
  quizdown::SimRunner runner(w.world(), {c.skill, false});
  std::map<const WindUpFlyer*, double> landedAt;
  std::vector<std::pair<float, std::string>> landings;  // distance and name, as each flyer landed
  double takeOff = -1;
  // The callback holds references to the locals above, so they must stay in scope until PlayRound
  // returns.
  runner.onFrame = [&] {
    WindUpBehavior* round = WindUpBehavior::Instance.Get();
    if (!round) return;
    std::vector<const WindUpFlyer*> flyers{round->player.Get()};
    for (const auto& ai : round->ais) flyers.push_back(ai.Get());
    for (const WindUpFlyer* flyer : flyers) {
      // One take-off time serves all flyers: the first frame on which any of them is flying. The
      // 15 s limit is therefore counted from the earliest start, not from each flyer's own.
      if (takeOff < 0 && flyer->isFlying) takeOff = w->time().time;
      // hasLanded is asked again on each frame, so the map lookup keeps a flyer from being
      // recorded twice and fixes its time at the first frame on the floor.
      if (flyer->hasLanded() && !landedAt.count(flyer)) {
        landedAt[flyer] = w->time().time;
        // The cast gives null for the player, whose name is then taken from the shared player
        // state instead.
        const auto* ai = dynamic_cast<const quizdown::WindUpAiController*>(flyer);
        landings.emplace_back(flyer->GetDistance(), ai ? ai->playerName : quizdown::DIP::Player::playerName);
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
  // Without this count a flyer that never landed would go unnoticed, since the loop below visits
  // only those in the map.
  ASSERT_EQ(landedAt.size(), static_cast<size_t>(c.opponents + 1));
  for (const auto& [flyer, at] : landedAt) EXPECT_LE(at - takeOff, 15.0) << "a flight over 15 s";
  // The rows stand by distance, farthest on top: the winner, and the order the round qualifies by.
  auto& board = *quizdown::WindUpScoreboardBehavior::Instance;
  // Sorted apart from the board's own logic, as an independent answer to compare with. The sort is
  // stable: landings of 12, 30 and 12 become 30, then the two 12s in the order they came down.
  std::stable_sort(landings.begin(), landings.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < landings.size(); ++i)
    EXPECT_EQ(board.slots[i]->tPlayerName->PlainText(), landings[i].second) << "row " << i;
  EXPECT_EQ(board.winningPlayerName, landings.front().second);
  // Up to two AIs may be ahead, so places one to three go through: with two ahead the player is
  // third and qualifies, with three ahead the player is out.
  EXPECT_EQ(result.qualified, board.AisAheadOfPlayer() <= 2);
  EXPECT_EQ(result.qualified, c.skill >= 1) << "skill " << c.skill;
  for (const auto& line : w.log().lines())
    EXPECT_NE(line.level, platform::LogLevel::Warning) << line.message;
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindUpRound,
                         ::testing::Values(RoundCase{scenes::kWindUp8Scene, 7, 1.0}, RoundCase{scenes::kWindUp10Scene, 9, 1.0},
                                           RoundCase{scenes::kWindUp10Scene, 9, 0.0}),
                         [](const auto& info) {
                           // Two cases share the ten-flyer scene, and the suffix keeps their names
                           // apart, as GoogleTest refuses duplicates. Spaces are not allowed in a
                           // case name either, hence the underscores.
                           std::string name = std::string(info.param.scene) + (info.param.skill >= 1 ? " right" : " wrong");
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

// The comparison is strict and works on signed distances. Against a player at 10, the list 10.01,
// 10, 30 counts two; against a player at -1, a 0 is farther and a -2 is not, which gives one.
TEST(WindUpPlaces, ATieWithThePlayerDoesNotCountAsAhead) {
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(10, {}), 0);
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(10, {10, 10, 9.99f}), 0);
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(10, {10.01f, 10, 30}), 2);
  EXPECT_EQ(WindUpBehavior::FartherThanPlayer(-1, {0, -2}), 1);  // landed behind the line
}

// Names are no identities: with every opponent named as the player, each landing is still credited to its
// own flyer, the rows and the qualification agree, a qualified player celebrates and only the winner among
// the AIs plays its victory.
TEST_F(WindUpScene, FlyersOfOneNameAreCreditedEachByItself) {
  w.prefs().SetString("PlayerName", "Ana");
  quizdown::SimRunner runner(w.world(), {1.0, false});
  bool renamed = false;
  runner.onFrame = [&] {
    WindUpBehavior* round = WindUpBehavior::Instance.Get();
    // The names are changed once, and not before frame 2; frames on which the round does not exist
    // yet are passed over.
    if (renamed || !round || w->time().frameCount < 2) return;
    for (const auto& ai : round->ais) ai->playerName = "Ana";
    renamed = true;
  };
  const quizdown::RoundResult result = runner.PlayRound(scenes::kWindUp8Scene);
  ASSERT_TRUE(result.decided);
  ASSERT_TRUE(result.qualified);
  w.Step();
  WindUpBehavior& round = *WindUpBehavior::Instance;
  auto& board = *quizdown::WindUpScoreboardBehavior::Instance;
  int farther = 0;
  // Recounted from the flyers' own distances with no use of names, and strictly, so that a tie
  // stays with the player.
  for (const auto& ai : round.ais) farther += ai->GetDistance() > round.player->GetDistance() ? 1 : 0;
  EXPECT_EQ(board.AisAheadOfPlayer(), farther);
  EXPECT_EQ(round.playerWon, farther == 0);
  EXPECT_EQ(round.player->animator->currentState(), "Victory");
  // The winner is told by address, because every name is the same here and could not single it
  // out.
  for (const auto& ai : round.ais)
    EXPECT_EQ(ai->animator->currentState(), ai.Get() == board.winningAi.Get() ? "Victory" : "Defeat");
  // The board holds a winning AI exactly when the player did not win.
  EXPECT_EQ(static_cast<bool>(board.winningAi), !round.playerWon);
}

// A scoreboard of four rows for the player and three AIs, two of them of one name, built in code to count
// its posts.
class WindUpScoreboard : public ::testing::Test {
 protected:
  // Builds the round, the board and its rows, then the flyers, and runs one frame before names and
  // flags are given, so that nothing done in that first frame can replace them. Rows are added top
  // first, which makes index 0 the leader's row.
  void SetUp() override {
    quizdown::DIP::Player::playerName = "ME";
    round = &w->CreateObject("Round").AddComponent<WindUpBehavior>();
    board = &w->CreateObject("Scoreboard").AddComponent<quizdown::WindUpScoreboardBehavior>();
    for (int i = 0; i < 4; ++i) {
      platform::GameObject& row = w->CreateObject("Row " + std::to_string(i));
      auto& slot = row.AddComponent<quizdown::WindUpScoreboardSlot>();
      slot.tPlayerName = &w->CreateObject("Name", &row.transform()).AddComponent<platform::Text>();
      slot.tDistance = &w->CreateObject("Distance", &row.transform()).AddComponent<platform::Text>();
      slot.iFlag = &w->CreateObject("Flag", &row.transform()).AddComponent<platform::Image>();
      board->slots.emplace_back(&slot);
    }
    me = &w->CreateObject("Me").AddComponent<quizdown::WindUpPlayerController>();
    std::vector<platform::Ref<quizdown::WindUpAiController>> ais;
    for (const char* name : {"ANN", "BOB", "ANN"}) {
      auto& ai = w->CreateObject(name).AddComponent<quizdown::WindUpAiController>();
      ais.emplace_back(&ai);
    }
    w.Step();
    for (size_t i = 0; i < ais.size(); ++i) {
      ais[i]->playerName = ais[i]->gameObject().name();
      // The flag carries the AI's index, so the two ANNs can be told apart on the board: "flag 0"
      // is the first and "flag 2" the second.
      ais[i]->country.flagSprite = "flag " + std::to_string(i);
    }
    ann = ais[0].Get();
    bob = ais[1].Get();
    otherAnn = ais[2].Get();
    board->SetUpSlotsWithAis(ais);
  }
  std::string Row(size_t i) const { return board->slots[i]->tPlayerName->PlainText(); }
  std::string Flag(size_t i) const { return board->slots[i]->iFlag->sprite; }

  testing_support::TestWorld w;
  WindUpBehavior* round = nullptr;
  quizdown::WindUpScoreboardBehavior* board = nullptr;
  quizdown::WindUpPlayerController* me = nullptr;
  quizdown::WindUpAiController *ann = nullptr, *bob = nullptr, *otherAnn = nullptr;
};

// Posts 50, 0 and -1.5 for the AIs, which fill rows 0 to 2, then 50 for the player. The equal
// distance goes in above the first ANN and moves the other rows down by one, giving ME, ANN, BOB,
// ANN.
TEST_F(WindUpScoreboard, RowsStandByDistanceFarthestOnTopAndATieGoesToThePlayer) {
  board->PostDistance(*ann, 50);
  EXPECT_EQ(Row(0), "ANN");
  EXPECT_EQ(board->slots[0]->tDistance->text, "50.00<size=24>m</size>");
  board->PostDistance(*bob, 0);
  board->PostDistance(*otherAnn, -1.5f);
  EXPECT_EQ(Row(1), "BOB");
  EXPECT_EQ(board->slots[2]->tDistance->text, "-1.50<size=24>m</size>");
  // Each ANN row shows its own flyer's flag.
  EXPECT_EQ(Flag(0), "flag 0");
  EXPECT_EQ(Flag(2), "flag 2");
  // Three of the four flyers have posted, so the end of the round must not be scheduled yet; the
  // player's post below is the one that completes the board.
  EXPECT_FALSE(round->IsInvoking("EndRound"));
  board->PostDistance(*me, 50);  // as far as the first ANN, and landed last
  EXPECT_EQ(Row(0), "ME");
  EXPECT_EQ(Row(1), "ANN");
  EXPECT_EQ(Flag(1), "flag 0");
  EXPECT_EQ(Row(3), "ANN");
  EXPECT_EQ(board->AisAheadOfPlayer(), 0);
  EXPECT_EQ(board->winningPlayerName, "ME");
  EXPECT_FALSE(board->winningAi);
  EXPECT_TRUE(round->playerWon);
  EXPECT_TRUE(round->IsInvoking("EndRound"));
}

// The posts 30, 20, 25 and 10 come out of order on purpose. Sorted they read 30, 25, 20, 10, with
// the player third and two AIs ahead, and the first to land is still the winner.
TEST_F(WindUpScoreboard, TheFarthestAiWinsWhenEverLandedAndAPostBeyondTheLastRowIsRefused) {
  board->PostDistance(*otherAnn, 30);
  board->PostDistance(*me, 20);
  board->PostDistance(*bob, 25);
  board->PostDistance(*ann, 10);
  EXPECT_EQ(board->AisAheadOfPlayer(), 2);
  EXPECT_EQ(board->winningAi.Get(), otherAnn);
  EXPECT_EQ(board->winningPlayerName, "ANN");
  EXPECT_FALSE(round->playerWon);
  // A distance of 99 would beat the 30 on top, so an accepted fifth post would show in the winner,
  // the count and the top row's flag.
  board->PostDistance(*bob, 99);
  EXPECT_EQ(board->postedSoFar, 4);
  EXPECT_EQ(board->winningAi.Get(), otherAnn);
  EXPECT_EQ(Flag(0), "flag 2");
}

}  // namespace
