#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "levels/dash/finish.h"
#include "levels/gapjump/gapjump_fixture.h"
#include "levels/gapjump/gapjump_race.h"
#include "match/game_manager.h"
#include "match/level_manager.h"
#include "platform/physics/rigidbody.h"
#include "scenes/dash_templates.h"
#include "scenes/gapjump_scenes.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "state/dip.h"

namespace gapjump_test {
namespace {

using platform::Vec3;
using quizdown::GapBehavior;

struct SceneCase {
  const char* name;
  int segments;
  int opponents;
};

const SceneCase kSceneCases[] = {{scenes::kGapJump3QScene, 3, 20}, {scenes::kGapJump4QScene, 4, 22}};

std::vector<GapBehavior*> SegmentsAlongTheCourse(platform::World& w) {
  std::vector<GapBehavior*> segments = w.FindObjectsOfType<GapBehavior>();
  std::sort(segments.begin(), segments.end(),
            [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
  return segments;
}

class GapJumpScene : public GapJumpTest, public ::testing::WithParamInterface<SceneCase> {
 protected:
  void TearDown() override {
    quizdown::DIP::Player::playerName.clear();
    quizdown::LevelManager::CurrentRoundIndex = 0;
  }
};

TEST_P(GapJumpScene, BuildsItsCourseAndFieldOnTheFirstFrame) {
  const SceneCase& c = GetParam();
  const auto known = w->registry().Scenes();
  const auto entry = std::find_if(known.begin(), known.end(), [&](const auto& s) { return s.first == c.name; });
  ASSERT_NE(entry, known.end());
  EXPECT_EQ(entry->second, "GAPJUMP");

  ASSERT_TRUE(w.LoadScene(c.name));
  w.Step();
  quizdown::GameManager& director = *quizdown::GameManager::Instance;
  auto* race = dynamic_cast<quizdown::GapJumpRace*>(director.levelKind.Get());
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(director.questionType, quizdown::QuestionManager::QuestionType::FREE_ENTRY);
  EXPECT_EQ(director.howManyQuestionsPerRound, c.segments);
  ASSERT_TRUE(race->gapJumpPlayer);
  EXPECT_EQ(race->gapJumpPlayer->gameObject().tag(), "Player");
  ASSERT_EQ(race->gapJumpAis.size(), static_cast<size_t>(c.opponents));
  for (const auto& ai : race->gapJumpAis) {
    EXPECT_EQ(ai->gameObject().tag(), "AI");
    // Everyone starts on the start area, behind the first segment.
    const Vec3 p = ai->transform().position();
    EXPECT_LT(p.z, 0);
    EXPECT_GT(p.z, -scenes::dash::kStartAreaLength + 1);
    EXPECT_GE(p.x, scenes::gapjump::kTrackLeft);
    EXPECT_LE(p.x, scenes::gapjump::kTrackRight);
  }

  const std::vector<GapBehavior*> segments = SegmentsAlongTheCourse(w.world());
  ASSERT_EQ(segments.size(), static_cast<size_t>(c.segments));
  for (size_t i = 0; i < segments.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(segments[i]->transform().position().z, static_cast<float>(i) * (kL + 6.0f), 1e-4f);
    ASSERT_TRUE(segments[i]->question);  // a real typed-answer question from the bank
    EXPECT_EQ(segments[i]->jumpLandHitbox->activeSelf(), i > 0);  // runners start on the first
  }
  auto* line = w->FindObjectOfType<quizdown::Finish>();
  ASSERT_NE(line, nullptr);
  const platform::Transform* finishRoot = line->transform().parent();
  ASSERT_NE(finishRoot, nullptr);
  EXPECT_NEAR(finishRoot->position().z, static_cast<float>(c.segments * scenes::gapjump::kSegmentLength) + 23.15f, 1e-3f);
  // The last jump comes down where the next segment would have started.
  EXPECT_NEAR(finishRoot->position().z + scenes::gapjump::FinishLandingZ(c.segments),
              static_cast<float>(c.segments) * kSpan, 1e-3f);
}

// A runner of every size the round can reach, stopped at the last gap of the real course and jumping it,
// lands on what comes next and runs on; after the last gap it runs over the finish line and stops there.
// The runners' speed the real scene gives them: a faster run stops a little further into the stop trigger.
float SceneMovementSpeed(testing_support::TestWorld& w, const char* scene) {
  if (!w.LoadScene(scene)) return 0;
  w.Step();
  auto* race = dynamic_cast<quizdown::GapJumpRace*>(quizdown::GameManager::Instance->levelKind.Get());
  return race && race->gapJumpPlayer ? race->gapJumpPlayer->movementSpeed : 0;
}

TEST_P(GapJumpScene, JumpsLandForEveryRunnerSize) {
  const SceneCase& c = GetParam();
  const float speed = SceneMovementSpeed(w, c.name);
  ASSERT_GT(speed, 0);
  const float before = static_cast<float>(c.segments - 1) * kSpan;
  const float lineZ = static_cast<float>(c.segments) * kSpan + scenes::gapjump::kFinishRunIn;
  for (int jumps = 0; jumps <= c.segments; ++jumps) {
    for (float from : {before - kSpan, before}) {
      // A fresh course each time: a segment asks the player once.
      w.Restart();
      SetUp();
      Bank({MakeQuestion(), MakeQuestion()});
      Segment(before - kSpan);
      Segment(before);
      w->Spawn(scenes::gapjump::FinishTemplate(c.segments),
               {0, 0, static_cast<float>(c.segments * scenes::gapjump::kSegmentLength) + 23.15f});
      w.Step();
      const float size = 1.0f + 0.2f * static_cast<float>(jumps);
      SCOPED_TRACE(testing::Message() << "size " << size << " at the gap of the segment at " << from);
      quizdown::GapJumpPlayerController& runner = Player({0, 0, from + kStopZ - 4 * size});
      runner.transform().SetLocalScale(Vec3(size));
      w.Step();
      runner.currentScaleAmount = size;
      runner.movementSpeed = speed;
      runner.StartRound();
      ASSERT_TRUE(w.StepUntil([&] { return !runner.isRunning; }, 200));
      const float stoppedZ = runner.transform().position().z;
      EXPECT_LT(stoppedZ, from + kL);
      runner.Jump();
      ASSERT_TRUE(w.StepUntil([&] { return runner.isRunning; }, 300)) << "never landed";
      const Vec3 landed = runner.transform().position();
      EXPECT_GT(landed.z, from + kSpan);
      EXPECT_LT(landed.z, from + kSpan + scenes::gapjump::kLandingDepth);
      EXPECT_NEAR(landed.y, 0, 0.05f);
      if (from == before) {
        // On the finish floor: over the line, where the runner stops (no director here to end the round).
        ASSERT_TRUE(w.StepUntil([&] { return runner.transform().position().z > lineZ + 0.5f || !runner.isRunning; }, 300));
        EXPECT_FALSE(runner.isRunning);
        EXPECT_GT(runner.transform().position().z, lineZ - 2);
        EXPECT_NEAR(runner.transform().position().y, 0, 0.05f);
      } else {
        // On the next segment: running on to its gap.
        w.StepSeconds(0.5);
        EXPECT_TRUE(runner.isRunning);
        EXPECT_GT(runner.transform().position().z, landed.z + 2);
      }
    }
  }
}

// Watches every runner of a round, frame by frame.
struct RoundWatch {
  int offTrack = 0;     // frames a runner was beside the track, or under its floor while not jumping
  int backwards = 0;    // frames a runner moved back along the course
  int fieldFrames = 0;  // frames the player's field had the keyboard
  std::map<const platform::Component*, float> lastZ;

  void Look(platform::World& w) {
    quizdown::GameManager* director = quizdown::GameManager::Instance.Get();
    auto* race = director ? dynamic_cast<quizdown::GapJumpRace*>(director->levelKind.Get()) : nullptr;
    if (!race || !race->gapJumpPlayer || !race->gapJumpPlayer->hasStarted) return;
    if (w.ui().focusedField()) ++fieldFrames;
    auto check = [&](const quizdown::GapJumpRunner& runner) {
      const Vec3 p = runner.transform().position();
      if (p.x < scenes::gapjump::kTrackLeft || p.x > scenes::gapjump::kTrackRight || p.y < -0.1f) ++offTrack;
      auto [at, fresh] = lastZ.try_emplace(&runner, p.z);
      if (!fresh && p.z < at->second - 1e-3f) ++backwards;
      at->second = p.z;
    };
    check(*race->gapJumpPlayer);
    for (const auto& ai : race->gapJumpAis) check(*ai);
  }
};

struct BotCase {
  double skill;
  double minSeconds;
  double maxSeconds;
};

class GapJumpRound : public GapJumpScene {};

// The bot plays a round of the real scene through the keyboard, and nothing goes wrong on the way.
TEST_P(GapJumpRound, BotTypesItsWayThroughTheRealScene) {
  for (const BotCase bot : {BotCase{1.0, 25, 45}, BotCase{0.6, 25, 80}}) {
    SCOPED_TRACE(testing::Message() << "skill " << bot.skill);
    // A fresh world each time: a bot lives across scene loads, and two would type into one field.
    w.Restart();
    SetUp();
    quizdown::SimRunner runner(w.world(), {bot.skill, false});
    RoundWatch watch;
    runner.onFrame = [&] { watch.Look(w.world()); };
    const quizdown::RoundResult round = runner.PlayRound(GetParam().name);
    ASSERT_TRUE(round.decided);
    if (bot.skill == 1) EXPECT_TRUE(round.qualified);
    EXPECT_GE(round.gameSeconds, bot.minSeconds);
    EXPECT_LE(round.gameSeconds, bot.maxSeconds);
    EXPECT_EQ(watch.offTrack, 0);
    EXPECT_EQ(watch.backwards, 0);
    EXPECT_GT(watch.fieldFrames, 0);
    const quizdown::BotTally& tally = runner.bot().tally();
    EXPECT_GE(tally.right, GetParam().segments);
    if (bot.skill == 1) EXPECT_EQ(tally.answered, tally.right);
    for (const auto& line : w.log().lines())
      EXPECT_LT(line.level, platform::LogLevel::Warning) << line.message;
    w.log().Clear();
  }
}

// A player who never gets an answer right is out when the third opponent crosses the line, and not
// before or later: the round lasts as long as the field takes to fill the qualifying places.
TEST_P(GapJumpRound, ANeverRightRoundEndsWithTheThirdOpponentOverTheLine) {
  quizdown::SimRunner runner(w.world(), {0.0, false});
  const quizdown::RoundResult round = runner.PlayRound(GetParam().name);
  ASSERT_TRUE(round.decided);
  EXPECT_FALSE(round.qualified);
  auto* line = w->FindObjectOfType<quizdown::Finish>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->howManyAisHaveFinished, 3);
  auto* race = dynamic_cast<quizdown::GapJumpRace*>(quizdown::GameManager::Instance->levelKind.Get());
  ASSERT_NE(race, nullptr);
  const float lineZ = line->transform().position().z;
  int over = 0;
  for (const auto& ai : race->gapJumpAis) over += ai->transform().position().z > lineZ - 1 ? 1 : 0;
  EXPECT_EQ(over, 3);
  EXPECT_LT(race->gapJumpPlayer->transform().position().z, lineZ - scenes::gapjump::kFinishRunIn);
  const quizdown::BotTally& tally = runner.bot().tally();
  EXPECT_GT(tally.answered, GetParam().segments);  // it kept trying
  EXPECT_EQ(tally.right, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, GapJumpScene, ::testing::ValuesIn(kSceneCases));
INSTANTIATE_TEST_SUITE_P(Scenes, GapJumpRound, ::testing::ValuesIn(kSceneCases));

}  // namespace
}  // namespace gapjump_test
