// Whole matches as they ship: the real menu scene, the real level scenes and content, the bot in the
// player's place, over several seeds. Catches what unit tests on small scenes cannot: scene data that
// leaves a feature unused, log lines nobody expected, counts that run away.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "levels/dash/doors_behavior.h"
#include "levels/gapjump/gap_behavior.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "match/level_manager.h"
#include "menu/country_manager.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "progression/toast_view.h"
#include "questions/question.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "state/dip.h"
#include "support/case_name.h"
#include "support/process_reset.h"
#include "support/test_world.h"

namespace {

using platform::LogLevel;
using quizdown::DIP;
using quizdown::LevelManager;

using testing_support::ResetProcess;

// Lines a whole match may log: the sequencer's pools are short until the other level kinds land.
bool Expected(const testing_support::LogCapture::Line& line) {
  static const std::array<const char*, 1> known = {"non-final level scenes were played this match; they come round again"};
  for (const char* part : known)
    if (line.message.find(part) != std::string::npos) return true;
  return false;
}

// Shipped quests, by their place in the quest file.
constexpr int kWinAMatch = 0;
constexpr int kGapJumpAnswers = 19;  // every kind is built now: a stored quest of any kind stays drawable
constexpr int kAnswer50 = 16;

struct Seen {
  std::set<int> difficulties;
  std::set<std::string> levelToasts;  // bodies of completion cards seen in level scenes
  std::set<std::string> menuToasts;
  int negativeFrames = 0;
  std::set<const quizdown::Question*> asked;

  void Look(platform::World& w) {
    if (LevelManager::PlayersLeft < 0) ++negativeFrames;
    const bool inLevel = static_cast<bool>(quizdown::GameManager::Instance);
    if (quizdown::GameUi* ui = quizdown::GameUi::Instance.Get(); ui && ui->tPlayersLeft &&
                                                                  ui->tPlayersLeft->text.find('-') != std::string::npos)
      ++negativeFrames;
    for (const quizdown::ToastView* card : w.FindObjectsOfType<quizdown::ToastView>()) {
      if (!card->tTitle || card->tTitle->text != "Goal Completed!" || !card->tBody) continue;
      (inLevel ? levelToasts : menuToasts).insert(card->tBody->text);
    }
    if (!inLevel || w.time().frameCount % 20 != 0) return;
    auto note = [&](const quizdown::QuestionRef& question) {
      if (question && asked.insert(question.get()).second) difficulties.insert(question->difficulty);
    };
    for (const quizdown::DoorsBehavior* segment : w.FindObjectsOfType<quizdown::DoorsBehavior>()) note(segment->question);
    for (const quizdown::GapBehavior* segment : w.FindObjectsOfType<quizdown::GapBehavior>()) note(segment->question);
  }
};

struct MatchCase {
  std::uint64_t seed;
  double skill;
};

class ShippedMatches : public ::testing::TestWithParam<MatchCase> {
 protected:
  void SetUp() override { ResetProcess(); }
  void TearDown() override { ResetProcess(); }
};

TEST_P(ShippedMatches, PlayFromTheMenuWithEveryDifficultyToastsInRoundsAndNoStrayLines) {
  const MatchCase& c = GetParam();
  testing_support::TestWorld w{scenes::RegisterAll, c.seed};
  // A returning player: quests stored (one of the last kind to arrive), one a right answer from done. A slot
  // holding a quest no kind can complete is redrawn (the quest tests show it); the shipped file has none left.
  w.prefs().SetInt("quest.a.index", kWinAMatch);
  w.prefs().SetInt("quest.b.index", kGapJumpAnswers);
  w.prefs().SetInt("quest.c.index", kAnswer50);
  w.prefs().SetInt("quest.c.progress", 49);

  quizdown::SimRunner runner(w.world(), {c.skill, false});
  Seen seen;
  runner.onFrame = [&] { seen.Look(w.world()); };
  int won = 0;
  for (int match = 0; match < 3; ++match) {  // two of the first-session sequence, then a drawn one
    const quizdown::MatchResult result = runner.PlayMatch(scenes::kMenuScene);
    ASSERT_TRUE(result.finished) << "match " << match;
    won += result.won ? 1 : 0;
  }
  // Let the menu run a little, so a card raised on the way back is seen there.
  for (int i = 0; i < 30; ++i) {
    w.Step();
    seen.Look(w.world());
  }

  std::vector<std::string> stray;
  for (const auto& line : w.log().lines())
    if (line.level != LogLevel::Info && !Expected(line)) stray.push_back(line.message);
  EXPECT_TRUE(stray.empty()) << ::testing::PrintToString(stray);
  EXPECT_EQ(seen.difficulties, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(seen.negativeFrames, 0);
  EXPECT_TRUE(seen.levelToasts.count("Answer 50 questions right")) << ::testing::PrintToString(seen.levelToasts);
  if (won > 0) EXPECT_TRUE(seen.menuToasts.count("Win a match")) << ::testing::PrintToString(seen.menuToasts);
  if (c.skill >= 1) EXPECT_EQ(won, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShippedMatches,
                         ::testing::Values(MatchCase{11, 1.0}, MatchCase{29, 0.7}, MatchCase{37, 0.5}),
                         [](const ::testing::TestParamInfo<MatchCase>& info) {
                           using testing_support::NumberName;
                           return testing_support::CaseName(
                               {"Seed", NumberName(static_cast<double>(info.param.seed)), "Skill", NumberName(info.param.skill)});
                         });

}  // namespace
