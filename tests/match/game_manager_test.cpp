/*
 * Tests how a level is run from intro to result: the course is laid, the intro and tutorial pass,
 * the level kind starts, its end is reported, and the director decides once and drives the
 * haptics, cameras, panels, quests and chest. A scripted level kind stands in for real play, so
 * each test sets positions and outcomes and then reports the end itself. The usual order is
 * script, load, intro, report, check. Quest slots are chosen before the first load, and the
 * managers opened with the menu stay across later loads in the same test. Waits are measured in
 * real or game time, depending on which clock the step must follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/tutorial_overlay.h"
#include "match_scenes.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "progression/chest_manager.h"
#include "support/case_name.h"
#include "support/test_world.h"

using platform::HapticKind;
using platform::LogLevel;
using platform::Vec3;
using quizdown::GameManager;
using testing_support::TestWorld;
using Unit = quizdown::Quest::Unit;
using namespace match_test;

namespace {

// Pool positions of the quests below.
enum QuestIndex { kAny, kQualifyDash, kFirstDash, kQualifyGap, kFirstGap, kQualifyWind, kFirstWind, kQualifyTrap };

class LevelDirector : public ::testing::Test {
 protected:
  // The pool is written in the order of QuestIndex, because slots refer to quests by position; a
  // quest added to one must be added to the other at the same place.
  void SetUp() override {
    ResetMatchState();
    QuestPool() = {{"Qualify any", Unit::QUALIFY_ANY},       {"Qualify dash", Unit::QUALIFY_DASH},
                   {"First dash", Unit::FIRSTPLACE_DASH},    {"Qualify gap", Unit::QUALIFY_GAPJUMP},
                   {"First gap", Unit::FIRSTPLACE_GAPJUMP}, {"Qualify wind", Unit::QUALIFY_WINDUP},
                   {"First wind", Unit::FIRSTPLACE_WINDUP}, {"Qualify trap", Unit::QUALIFY_TRAPDOOR}};
    SlotQuests(kAny, kQualifyDash, kFirstDash);
  }
  // Slots are chosen through prefs, as positions in the pool. The tests call this before their
  // first Load, which opens the menu with its managers.
  void SlotQuests(int a, int b, int c) {
    w.prefs().SetInt("quest.a.index", a);
    w.prefs().SetInt("quest.b.index", b);
    w.prefs().SetInt("quest.c.index", c);
  }
  std::vector<int> QuestProgress() {
    auto& q = *quizdown::QuestManager::Instance;
    return {q.questA->progress, q.questB->progress, q.questC->progress};
  }

  // Opens the menu once (the long-lived managers), then the level with this script, up to its first frame.
  ScriptedKind& Load(const LevelScript& script) {
    // Later loads in a test skip the menu, so quest progress and haptic counts carry on from one
    // round to the next.
    if (!quizdown::LevelManager::Instance) {
      EXPECT_TRUE(w.LoadScene("Menu"));
      w.Step();
    }
    // Set before the level loads, so that the level comes up with this script and not the one
    // before it.
    DefaultScript() = script;
    EXPECT_TRUE(w.LoadScene("Level"));
    w.Step();
    return Kind(w.world());
  }
  // Steps through the intro until the level kind has started.
  void PlayIntro(ScriptedKind& kind) {
    // The intro lasts four real seconds, about 240 frames at 60 a second, so 400 leaves room and
    // still stops a level that never starts.
    EXPECT_TRUE(w.StepUntil([&kind] { return !kind.calls.empty(); }, 400));
  }
  // A negative endAfter keeps the round from ending by itself, so that the test picks the moment
  // with ReportEnd. The script is taken by value, and the caller's copy keeps its setting.
  ScriptedKind& LoadAndStart(LevelScript script) {
    script.endAfter = -1;
    ScriptedKind& kind = Load(script);
    PlayIntro(kind);
    return kind;
  }
  // An unset reference counts as inactive, and an object under an inactive parent does too.
  static bool Active(const platform::Ref<platform::GameObject>& go) { return go && go->activeInHierarchy(); }
  // Counts over the whole life of the world, not one round, so a test with two rounds sees the sum
  // of both.
  int Haptics(HapticKind kind) {
    const auto& played = w.haptics().played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [kind](const auto& r) { return r.kind == kind; }));
  }

  TestWorld w{[](platform::World& world) { RegisterMatchScenes(world, {"Level"}); }};
};

struct RaceCase {
  LevelType type;
  std::vector<float> aiZ;  // the player runs at z = 10
  bool qualified;
  bool first;
};

class RaceEnd : public LevelDirector, public ::testing::WithParamInterface<RaceCase> {};

// The place is one more than the number of opponents beyond z = 10. With 11, 10, 12 and 3 two are
// ahead, so the player is third: through, but without the first-place quest. With 11, 12, 13 and
// 10 three are ahead and the player is out.
TEST_P(RaceEnd, CountsOnlyOpponentsStrictlyAheadAndDecides) {
  const RaceCase& c = GetParam();
  const bool dash = c.type == LevelType::DASH;
  // The second and third slots follow the level type, so that the same three expected numbers
  // serve both races.
  SlotQuests(kAny, dash ? kQualifyDash : kQualifyGap, dash ? kFirstDash : kFirstGap);
  LevelScript script;
  script.type = c.type;
  script.ais.clear();
  for (float z : c.aiZ) script.ais.push_back({0, 0, z});
  ScriptedKind& kind = LoadAndStart(script);
  GameManager& director = Director();

  kind.ReportEnd();
  EXPECT_TRUE(director.isPaused);
  EXPECT_EQ(director.playerHasQualifiedThisRound, c.qualified);
  EXPECT_EQ(Haptics(HapticKind::Success), c.qualified ? 1 : 0);
  EXPECT_EQ(Haptics(HapticKind::SoftImpact), c.qualified ? 0 : 1);
  EXPECT_FLOAT_EQ(w->time().timeScale, c.qualified ? 0.6f : 1.0f);
  EXPECT_EQ(Active(director.vcamFinish), c.qualified);
  EXPECT_EQ(Active(director.vcamMain), !c.qualified);
  EXPECT_EQ(Ui().cgWin->alpha, c.qualified ? 1 : 0);
  EXPECT_EQ(Ui().cgLose->alpha, c.qualified ? 0 : 1);
  // The flags turn into 0 or 1: qualifying credits the general and the level's own quest, and only
  // a first place credits the third.
  EXPECT_EQ(QuestProgress(), (std::vector<int>{c.qualified, c.qualified, c.first}));
  if (c.qualified) {
    EXPECT_EQ(kind.calls, (std::vector<std::string>{"StartLevel", "OnVictory"}));
  } else {
    // A beaten player's kind hears that the round is settled and gets the outcome; OnVictory must
    // not be called.
    EXPECT_EQ(kind.calls, (std::vector<std::string>{"StartLevel", "OnRoundSettled"}));
    EXPECT_FALSE(kind.outcomes.at(0).playerWon);
    EXPECT_FALSE(kind.outcomes.at(0).playerQualified);
  }
  // Gap segments hear of the end once whether the player got through or not, while dash segments
  // do not hear of it.
  for (TestSegment* segment : w->FindObjectsOfType<TestSegment>()) EXPECT_EQ(segment->roundsLost, dash ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RaceEnd,
    ::testing::Values(RaceCase{LevelType::DASH, {9, 8, 7}, true, true},
                      RaceCase{LevelType::DASH, {10, 10, 10, 10}, true, true},  // level is not ahead
                      RaceCase{LevelType::DASH, {11, 10, 12, 3}, true, false},  // exactly two ahead
                      RaceCase{LevelType::DASH, {11, 12, 13, 10}, false, false},
                      RaceCase{LevelType::GAPJUMP, {10, 9}, true, true},
                      RaceCase{LevelType::GAPJUMP, {10.5f, 9}, true, false},
                      RaceCase{LevelType::GAPJUMP, {10.5f, 11, 10.01f}, false, false}),
    [](const ::testing::TestParamInfo<RaceCase>& info) {
      std::string name = quizdown::LevelTypeName(info.param.type);
      name += "_Ais";
      for (float z : info.param.aiZ) name += "_" + testing_support::NumberName(z);
      return testing_support::CaseName({name});
    });

// Two rounds in one world, one won and one lost, each followed by further reports and a contrary
// verdict. A second decision would show as another haptic, a quest at 2, or a changed panel.
TEST_F(LevelDirector, TheFirstResultStandsAndLaterReportsAreIgnored) {
  ScriptedKind& winner = LoadAndStart({});
  winner.ReportEnd();
  winner.ReportEnd();
  Director().Defeat();  // a stray call from a kind after the result
  EXPECT_EQ(Haptics(HapticKind::Success), 1);
  EXPECT_EQ(Haptics(HapticKind::SoftImpact), 0);
  EXPECT_EQ(winner.calls, (std::vector<std::string>{"StartLevel", "OnVictory"}));
  EXPECT_EQ(QuestProgress(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(Director().playerHasQualifiedThisRound);

  LevelScript beaten;
  beaten.ais = {{0, 0, 11}, {0, 0, 12}, {0, 0, 13}};
  ScriptedKind& loser = LoadAndStart(beaten);
  // A count that no round here would reach by itself, so any knock-out drawn after the defeat
  // would be seen below.
  quizdown::LevelManager::PlayersLeft = 900;
  loser.ReportEnd();
  // Well beyond the two seconds after which a won round brings up its end panel.
  w.StepSeconds(6.0);  // the lose content, alone: no end panel, no count for a round not played
  EXPECT_EQ(Ui().cgLose->alpha, 1);
  EXPECT_FALSE(Ui().endGamePanel->activeSelf());
  loser.ReportEnd();  // later AIs cross the line
  loser.ReportEnd();
  Director().Victory();
  w.StepSeconds(4.0);
  EXPECT_EQ(Haptics(HapticKind::SoftImpact), 1);
  EXPECT_EQ(Haptics(HapticKind::Success), 1);  // the first round's only
  EXPECT_EQ(loser.outcomes.size(), 1u);
  EXPECT_FALSE(Director().playerHasQualifiedThisRound);
  EXPECT_EQ(Ui().cgLose->alpha, 1);  // the result stays as it was shown
  EXPECT_FALSE(Ui().endGamePanel->activeSelf());
  EXPECT_EQ(quizdown::LevelManager::PlayersLeft, 900);
}

TEST_F(LevelDirector, QuestsHearTheGeneralUnitFirst) {
  // With a quota of 1 a single credit completes a quest, so the order of the completion lines in
  // the log is the order in which the units were reported.
  QuestPool()[kAny].quota = QuestPool()[kQualifyDash].quota = QuestPool()[kFirstDash].quota = 1;
  SlotQuests(kFirstDash, kQualifyDash, kAny);  // slot order opposite to call order
  ScriptedKind& kind = LoadAndStart({});
  w.log().Clear();
  kind.ReportEnd();
  std::vector<std::string> completed;
  // rfind from position 0 matches at the start of the line only, and 17 is the length of that
  // prefix, which leaves the bare quest title.
  for (const auto& line : w.log().lines())
    if (line.message.rfind("Quest completed: ", 0) == 0) completed.push_back(line.message.substr(17));
  EXPECT_EQ(completed, (std::vector<std::string>{"Qualify any", "Qualify dash", "First dash"}));
}

struct KindCase {
  const char* name;
  LevelType type;
  std::vector<Vec3> ais;
  bool playerWins;  // trap door
  // Opponents ahead of the player in a wind-up round: 0 is first place, 2 is third and still
  // through, 3 is fourth and out.
  int windUpPosition;
  std::vector<int> slots;
  bool qualified;
  std::vector<int> credited;  // progress of the three slots
  int chestPoints;            // 10 per point of (8 - place)
};

class KindEnd : public LevelDirector, public ::testing::WithParamInterface<KindCase> {};

// Runs one case per kind and result. In DashThird the opponents at 11 and 12 are ahead of the
// player at 10, so the place is 3 and the chest gains (8 - 3) * 10 = 50. A lost round adds
// nothing.
TEST_P(KindEnd, CreditsQuestsAndFillsTheChestByPlace) {
  const KindCase& c = GetParam();
  SlotQuests(c.slots[0], c.slots[1], c.slots[2]);
  LevelScript script;
  script.type = c.type;
  // Both height and distance are set, since the final compares y and the races compare z.
  script.player = {0, 5, 10};
  script.ais = c.ais;
  script.playerWins = c.playerWins;
  script.windUpPosition = c.windUpPosition;
  ScriptedKind& kind = Load(script);
  // Load and intro are separate here because the chest has to be changed between them, and its
  // manager is there once the menu has been opened.
  quizdown::ChestManager& chest = *quizdown::ChestManager::Instance;
  chest.maxProgression = 1000;  // large enough to read the points before any opening
  // LoadAndStart is not used, so the script's own ending is switched off on the loaded kind before
  // it starts.
  kind.script.endAfter = -1;
  PlayIntro(kind);
  kind.ReportEnd();
  if (c.type == LevelType::RAPIDFIRE) w.StepSeconds(4.1);  // the match-win celebration comes first
  EXPECT_EQ(Director().playerHasQualifiedThisRound, c.qualified);
  EXPECT_EQ(QuestProgress(), c.credited);
  EXPECT_EQ(chest.currentProgression, c.chestPoints);
  // The races alone work out a place, so it is read back from the points: 50 gives 8 - 5 = 3. In
  // the other kinds it stays 1, whatever the result.
  EXPECT_EQ(Ui().playerPlace, c.type == LevelType::DASH || c.type == LevelType::GAPJUMP ? 8 - c.chestPoints / 10 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindEnd,
    ::testing::Values(
        KindCase{"DashThird", LevelType::DASH, {{0, 0, 11}, {0, 0, 12}, {0, 0, 2}}, true, 0,
                 {kAny, kQualifyDash, kFirstDash}, true, {1, 1, 0}, 50},
        KindCase{"DashFirst", LevelType::DASH, {{0, 0, 2}}, true, 0, {kAny, kQualifyDash, kFirstDash}, true,
                 {1, 1, 1}, 70},
        KindCase{"GapJumpSecond", LevelType::GAPJUMP, {{0, 0, 11}, {0, 0, 2}}, true, 0,
                 {kAny, kQualifyGap, kFirstGap}, true, {1, 1, 0}, 60},
        // The trap-door round credits its own quests; opponents elsewhere never change the place.
        KindCase{"TrapDoorWon", LevelType::TRAPDOOR, {{0, 0, 20}}, true, 0, {kAny, kQualifyTrap, kFirstDash}, true,
                 {0, 0, 0}, 70},
        KindCase{"TrapDoorLost", LevelType::TRAPDOOR, {}, false, 0, {kAny, kQualifyTrap, kFirstDash}, false,
                 {0, 0, 0}, 0},
        KindCase{"WindUpFirst", LevelType::WINDUP, {{0, 0, 20}}, true, 0, {kAny, kQualifyWind, kFirstWind}, true,
                 {1, 1, 1}, 70},
        KindCase{"WindUpThird", LevelType::WINDUP, {}, true, 2, {kAny, kQualifyWind, kFirstWind}, true, {1, 1, 0},
                 70},
        KindCase{"WindUpFourth", LevelType::WINDUP, {}, true, 3, {kAny, kQualifyWind, kFirstWind}, false,
                 {0, 0, 0}, 0},
        KindCase{"RapidFireWon", LevelType::RAPIDFIRE, {{0, 5, 30}, {0, 1, 0}}, true, 0, {kAny, kQualifyDash, kFirstDash},
                 true, {0, 0, 0}, 70}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Place and qualification are separate facts in the outcome. The kind receives it before
// OnVictory, so it can already tell a win from merely getting through.
TEST_F(LevelDirector, WindUpAndTrapDoorEndsHandTheOutcomeToTheKind) {
  LevelScript wind;
  wind.type = LevelType::WINDUP;
  wind.windUpPosition = 1;
  ScriptedKind& second = LoadAndStart(wind);
  second.ReportEnd();
  ASSERT_EQ(second.outcomes.size(), 1u);
  EXPECT_FALSE(second.outcomes[0].playerWon);  // second place: beaten, yet through
  EXPECT_TRUE(second.outcomes[0].playerQualified);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"StartLevel", "OnRoundSettled", "OnVictory"}));

  LevelScript trap;
  trap.type = LevelType::TRAPDOOR;
  trap.playerWins = false;
  ScriptedKind& fell = LoadAndStart(trap);
  fell.ReportEnd();
  ASSERT_EQ(fell.outcomes.size(), 1u);
  EXPECT_FALSE(fell.outcomes[0].playerQualified);
  // The wind-up round before it was survived, so the one soft impact belongs to this fall.
  EXPECT_EQ(Haptics(HapticKind::SoftImpact), 1);
}

TEST_F(LevelDirector, TheFinalIsDecidedByHeightAndAWinIsCelebratedFirst) {
  struct Case {
    float playerY;
    std::vector<float> aiY;
    bool won;
    int winner;
  };
  // A win needs no opponent strictly higher: 5 against 5 and 3 is won, with -1 for no winning AI.
  // Against 4, 6, 6 and 5.5 the highest is shared, and the earlier index, 1, is named. The last
  // case has to stay a win, because the checks after the loop go on from its celebration.
  for (const Case& c : {Case{5, {5, 3}, true, -1}, Case{5, {4, 6, 6, 5.5f}, false, 1}, Case{0, {-1}, true, -1}}) {
    LevelScript final;
    final.type = LevelType::RAPIDFIRE;
    final.player = {0, c.playerY, 0};
    final.ais.clear();
    for (float y : c.aiY) final.ais.push_back({0, y, 50});  // far ahead: only height counts here
    ScriptedKind& kind = LoadAndStart(final);
    kind.ReportEnd();
    ASSERT_EQ(kind.outcomes.size(), 1u);
    EXPECT_EQ(kind.outcomes[0].playerWon, c.won);
    EXPECT_EQ(kind.outcomes[0].winningAi, c.winner);
    EXPECT_EQ(Director().isPaused, !c.won);  // a win is decided only after the celebration
  }

  // Set after the loop, while the celebration still runs, so that the decision to come is treated
  // as that of a match's final with four players left.
  quizdown::LevelManager::IsFinalRound = true;
  quizdown::LevelManager::PlayersLeft = 4;
  const double start = w->time().unscaledTime;
  ASSERT_TRUE(w.StepUntil([] { return Director().isPaused; }));
  // The tolerance of 0.02 s is a little over one frame, as a moment can only be seen at a frame's
  // end.
  EXPECT_NEAR(w->time().unscaledTime - start, 4.0, 0.02);
  EXPECT_TRUE(Director().playerHasQualifiedThisRound);
  EXPECT_EQ(Ui().cgWin->alpha, 1);
  EXPECT_FLOAT_EQ(w->time().timeScale, 0.6f);
  // Just past the two seconds that the end panel waits after the decision.
  w.StepSeconds(2.05);
  EXPECT_TRUE(Ui().congratsText->activeSelf());
  EXPECT_FALSE(Ui().qualifiedText->activeSelf());
  EXPECT_EQ(Ui().tPlayersLeft->text, "");
  EXPECT_EQ(quizdown::LevelManager::PlayersLeft, 4);  // nothing drawn after a won final
}

// Each play loads the level anew while the count stays in prefs, reading 1, 2, 3 and then 3 again,
// since the fourth play shows nothing. The first three must stop the clock, hide the game's own
// UI, and give both back.
TEST_F(LevelDirector, TutorialShowsOnTheFirstThreePlaysOfAKindWithGameTimeFrozen) {
  LevelScript script;
  script.tutorial = true;
  for (int play = 1; play <= 4; ++play) {
    ScriptedKind& kind = Load(script);
    PlayIntro(kind);
    GameManager& director = Director();
    const bool shown = play <= 3;
    // The default of -1 keeps a missing key apart from a stored zero.
    EXPECT_EQ(w.prefs().GetInt("Tutorial.HasSeen.DASH", -1), std::min(play, 3)) << play;
    EXPECT_FLOAT_EQ(w->time().timeScale, shown ? 0.0f : 1.0f) << play;
    if (!shown) break;
    EXPECT_FALSE(Active(director.gameUiLayer));
    EXPECT_FALSE(Active(director.goReadyTexts));
    w.Step();
    auto* overlay = w->FindObjectOfType<quizdown::TutorialOverlay>();
    EXPECT_EQ(overlay->group->alpha, 1);
    const double gameTime = w->time().time;
    // The overlay holds for four real seconds. One frame and 3.9 s leave it up, and 0.12 s more
    // carries it over the limit.
    w.StepSeconds(3.9);
    EXPECT_EQ(w->time().time, gameTime);  // frozen: the kind's end, due in 0.1 game seconds, waits
    EXPECT_FALSE(director.isPaused);
    w.StepSeconds(0.12);
    EXPECT_FLOAT_EQ(w->time().timeScale, 1.0f);
    EXPECT_TRUE(Active(director.gameUiLayer));
    EXPECT_TRUE(Active(director.goReadyTexts));
    EXPECT_EQ(overlay->group->alpha, 0);
    w.StepSeconds(0.2);
    EXPECT_TRUE(director.isPaused);  // the round ran on and ended
  }
  // The count belongs to one level type, so three dash tutorials leave the trap-door key
  // unwritten.
  EXPECT_FALSE(w.prefs().HasKey("Tutorial.HasSeen.TRAPDOOR"));

  // A scene without a tutorial overlay neither shows nor counts one.
  LevelScript plain;
  plain.type = LevelType::TRAPDOOR;
  ScriptedKind& kind = Load(plain);
  PlayIntro(kind);
  EXPECT_FLOAT_EQ(w->time().timeScale, 1.0f);
  EXPECT_FALSE(w.prefs().HasKey("Tutorial.HasSeen.TRAPDOOR"));
}

// Follows the cameras from intro to main to finish, with the clock slowed so that real and game
// time cannot be mixed up.
TEST_F(LevelDirector, IntroRunsOnRealTimeAndTheCamerasHandOver) {
  LevelScript script;
  script.endAfter = -1;
  ScriptedKind& kind = Load(script);
  GameManager& director = Director();
  kind.playerBody->SetLocalScale(Vec3(1.5f));  // a runner grown with right answers
  EXPECT_EQ(w->cameras().shown(), director.vcamIntro->GetComponent<platform::VirtualCamera>());
  // On game time the four-second intro would now last 16 real seconds, so a start between 3.9 and
  // 4.02 proves that it keeps real time.
  w->SetTimeScale(0.25f);
  w.StepSeconds(3.9);
  EXPECT_TRUE(kind.calls.empty());
  EXPECT_TRUE(Active(director.vcamIntro));
  EXPECT_FALSE(Active(director.gameUiLayer));
  w.StepSeconds(0.12);
  EXPECT_EQ(kind.calls, std::vector<std::string>{"StartLevel"});
  EXPECT_FALSE(Active(director.vcamIntro));
  EXPECT_TRUE(Active(director.gameUiLayer));
  EXPECT_EQ(w->cameras().shown(), director.vcamMain->GetComponent<platform::VirtualCamera>());

  auto* finish = director.vcamFinish->GetComponent<platform::VirtualCamera>();
  // Taken before the end is reported, because the finish camera changes its own offset when it
  // comes on.
  const Vec3 offset = finish->followOffset;
  kind.ReportEnd();
  w.Step(2);
  EXPECT_EQ(w->cameras().shown(), finish);
  // The offset grows with the player's body, so a runner at 1.5 times the size is seen from 1.5
  // times as far.
  EXPECT_EQ(finish->followOffset, offset * 1.5f);
  w.Step(2);
  EXPECT_EQ(finish->followOffset, offset * 1.5f);  // once, on its first active frame

  LevelScript final;
  final.type = LevelType::RAPIDFIRE;
  ScriptedKind& rapid = LoadAndStart(final);
  rapid.playerBody->SetLocalScale(Vec3(1.5f));
  finish = Director().vcamFinish->GetComponent<platform::VirtualCamera>();
  const Vec3 finalOffset = finish->followOffset;
  rapid.ReportEnd();
  w.Step(2);
  // The final leaves the offset as it was authored, even with a body scaled to 1.5.
  EXPECT_EQ(finish->followOffset, finalOffset);
}

// The victory slows the clock to 0.6, at which a two-second wait on game time would take about
// 3.33 real seconds. The steps are therefore measured on the unscaled clock: 2 s to the panel,
// 3.21 s to the button, and 0.48 s for it to grow.
TEST_F(LevelDirector, EndPanelAndNextButtonKeepRealTimeAtTheVictoryTimeScale) {
  ScriptedKind& kind = LoadAndStart({});
  kind.ReportEnd();
  ASSERT_FLOAT_EQ(w->time().timeScale, 0.6f);
  quizdown::GameUi& ui = Ui();
  const double decided = w->time().unscaledTime;
  ASSERT_TRUE(w.StepUntil([&ui] { return ui.endGamePanel->activeSelf(); }));
  EXPECT_NEAR(w->time().unscaledTime - decided, 2.0, 0.02);
  platform::Transform& next = *ui.endPanel->bNext;
  // The button starts flat in x and y, so it is present but takes up no room until its tween
  // begins.
  EXPECT_EQ(next.localScale(), Vec3(0, 0, 1));
  const double shown = w->time().unscaledTime;
  ASSERT_TRUE(w.StepUntil([&next] { return next.localScale().x > 0; }));
  EXPECT_NEAR(w->time().unscaledTime - shown, 3.21 + 1.0 / 60, 0.02);  // the tween moves from the frame after
  const double popping = w->time().unscaledTime;
  ASSERT_TRUE(w.StepUntil([&next] { return next.localScale() == Vec3(1); }));
  EXPECT_NEAR(w->time().unscaledTime - popping, 0.48, 0.02);
}

struct CourseCase {
  LevelType type;
  int questions;
  std::vector<float> segmentZ;
  // Summed from segment lengths plus a last stretch that depends on the type: 6.725 for a dash and
  // 23.15 for a gap jump.
  float finishZ;
};

class Course : public LevelDirector, public ::testing::WithParamInterface<CourseCase> {};

// Compares each segment and the finish with hand-worked positions. Three dash questions end at
// 10.5 + 12.6 + 14.075 + 6.725 = 43.9. Three gap segments stand 21 apart but count 15 each toward
// the finish, which lands at 45 + 23.15 = 68.15. With no questions only the last stretch remains.
TEST_P(Course, SegmentsAreLaidAlongTheForwardAxis) {
  const CourseCase& c = GetParam();
  LevelScript script;
  script.type = c.type;
  script.questions = c.questions;
  Load(script);
  std::vector<TestSegment*> segments = w->FindObjectsOfType<TestSegment>();
  // The search promises no order along the course, so the segments are sorted by z before being
  // matched by index.
  std::sort(segments.begin(), segments.end(),
            [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
  ASSERT_EQ(segments.size(), c.segmentZ.size());
  for (size_t i = 0; i < segments.size(); ++i) {
    EXPECT_FLOAT_EQ(segments[i]->transform().position().z, c.segmentZ[i]) << i;
    // Only the first gap segment has its landing hitboxes switched off, and that once.
    if (c.type == LevelType::GAPJUMP) EXPECT_EQ(segments[i]->jumpLandHitboxesOff, i == 0 ? 1 : 0) << i;
  }
  const platform::GameObject* finish = w->FindObject("Finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_FLOAT_EQ(finish->transform().position().z, c.finishZ);
  if (c.type == LevelType::DASH)
    EXPECT_EQ(Ui().dashFinish.Get(), &finish->transform());
}

// The door segments are 10.5 (two doors), 12.25 (three) and 14 (four) long; a gap segment 15.6, used as 15.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Course,
    ::testing::Values(
        CourseCase{LevelType::DASH, 3, {0, 12.6f, 28.15f}, 10.5f + 12.6f + 14.075f + 6.725f},
        CourseCase{LevelType::DASH, 4, {0, 12.6f, 24.5f, 42.225f}, 10.5f + 12.6f + 12.25f + 14.075f + 6.725f},
        CourseCase{LevelType::DASH, 2, {0, 14.075f}, 10.5f + 14.075f + 6.725f},
        CourseCase{LevelType::DASH, 1, {0}, 10.5f + 6.725f}, CourseCase{LevelType::DASH, 0, {}, 6.725f},
        CourseCase{LevelType::GAPJUMP, 3, {0, 21, 42}, 45 + 23.15f},
        CourseCase{LevelType::GAPJUMP, 0, {}, 23.15f}),
    [](const ::testing::TestParamInfo<CourseCase>& info) {
      return testing_support::CaseName(
          {quizdown::LevelTypeName(info.param.type), std::to_string(info.param.questions) + "Questions"});
    });

// The newcomer must give way: the static instance keeps pointing at the first director, and after
// one frame the second is gone with a warning in the log.
TEST_F(LevelDirector, ASecondDirectorRemovesItself) {
  Load({});
  GameManager* first = GameManager::Instance.Get();
  w->CreateObject("Another Director").AddComponent<GameManager>();
  w.Step();
  EXPECT_EQ(GameManager::Instance.Get(), first);
  EXPECT_EQ(w->FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "Already another instance of GameManager. Destroying self."));
}

}  // namespace
