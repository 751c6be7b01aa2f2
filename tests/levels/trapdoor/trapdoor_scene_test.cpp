#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/trapdoor/trap_door_ai_controller.h"
#include "levels/trapdoor/trap_door_player_controller.h"
#include "levels/trapdoor/trap_doors_behavior.h"
#include "match/game_manager.h"
#include "match/game_ui.h"
#include "menu/country_manager.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "platform/ui/visibility_group.h"
#include "platform/ui/world_text.h"
#include "platform/world.h"
#include "progression/quest_manager.h"
#include "scenes/scene_catalog.h"
#include "scenes/trapdoor_scenes.h"
#include "sim/player_bot.h"
#include "sim/sim_runner.h"
#include "support/test_world.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace {

using platform::LogLevel;
using platform::Vec2;
using platform::Vec3;
using quizdown::TrapDoorsBehavior;

class TrapDoorScene : public ::testing::Test {
 protected:
  // Both are statics and outlive a test's world, so without this reset one test's countries would
  // leak into the next one run in the same process.
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
  }
  // Call this only after a scene has loaded, since it reads GameManager::Instance without testing
  // it. The cast also confirms that the loaded scene's level kind is a trap-door round.
  static TrapDoorsBehavior& Round() {
    auto* round = dynamic_cast<TrapDoorsBehavior*>(quizdown::GameManager::Instance->levelKind.Get());
    EXPECT_NE(round, nullptr);
    return *round;
  }
  testing_support::TestWorld w{scenes::RegisterAll};
};

struct SceneCase {
  const char* name;
  // The AI contestants expected in the round's list; the player is not counted.
  int opponents;
};
const SceneCase kScenes[] = {{scenes::kTrapDoor10Scene, 10}, {scenes::kTrapDoor14Scene, 14}};

// TrapDoorScene is already a ::testing::Test, so only the parameter interface is mixed in.
// TestWithParam would bring in a second Test base.
class TrapDoorScenes : public TrapDoorScene, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(TrapDoorScenes, HoldThreeDoorsWithTheirTargetsAFallZoneAndTheField) {
  const SceneCase& c = GetParam();
  const auto known = w->registry().Scenes();
  // The registry lists pairs of scene name and level kind, so the name is matched first and the
  // kind is checked below.
  const auto entry = std::find_if(known.begin(), known.end(), [&](const auto& s) { return s.first == c.name; });
  ASSERT_NE(entry, known.end());
  EXPECT_EQ(entry->second, "TRAPDOOR");
  ASSERT_TRUE(w.LoadScene(c.name));
  w.Step();
  TrapDoorsBehavior& round = Round();
  ASSERT_TRUE(round.player);
  EXPECT_EQ(round.player->gameObject().tag(), "Player");
  ASSERT_EQ(round.ais.size(), static_cast<size_t>(c.opponents));
  for (const auto& ai : round.ais) EXPECT_EQ(ai->gameObject().tag(), "AI");
  ASSERT_EQ(round.trapDoorObjects.size(), 3u);
  ASSERT_EQ(round.trapDoorAnswerTexts.size(), 3u);
  // The loop walks the addresses of the three lists, so comparing the address again inside it
  // tells which door a list belongs to.
  for (const auto* targets : {&round.runTargets0, &round.runTargets1, &round.runTargets2}) {
    EXPECT_FALSE(targets->empty());
    // Every run target lies on its door's top.
    const size_t door = targets == &round.runTargets0 ? 0 : targets == &round.runTargets1 ? 1 : 2;
    const platform::Bounds top = round.trapDoorObjects[door]->GetComponent<platform::BoxCollider>()->bounds();
    for (const auto& t : *targets) {
      // A target must clear both side edges by more than 0.45. A door 3 wide centred on x = 0
      // would accept targets between -1.05 and 1.05.
      EXPECT_GT(t->position().x, top.min().x + 0.45f);
      EXPECT_LT(t->position().x, top.max().x - 0.45f);
      EXPECT_NEAR(t->position().y, top.max().y, 1e-4f);
    }
  }
  EXPECT_FALSE(round.disableCollidersOnFall.empty());
  EXPECT_EQ(round.confettiCannons.size(), 2u);
  const platform::GameObject* fall = w->FindWithTag("FallHitbox");
  ASSERT_NE(fall, nullptr);
  // The fall zone has to be a trigger: a solid box would catch the contestants instead of letting
  // them drop through it.
  EXPECT_TRUE(fall->GetComponent<platform::BoxCollider>()->isTrigger);
  // One frame after loading the label still shows the full 12 seconds, because the intro runs
  // before the clock does.
  EXPECT_EQ(round.tTimeLeft->PlainText(), "TIME LEFT: 12.0s");
}

TEST_P(TrapDoorScenes, RailsKeepThePlayerOnTheStageWhereverItIsDragged) {
  ASSERT_TRUE(w.LoadScene(GetParam().name));
  w.Step();
  TrapDoorsBehavior& round = Round();
  // Ticking alone is not enough: while the time scale is zero a drag would move nobody and the
  // bounds below would pass without proving anything.
  ASSERT_TRUE(w.StepUntil([&] { return round.isTicking && w->time().timeScale > 0; }, 1000));
  const Vec2 press = w->screenSize() * 0.5f;
  // Hard into each corner in turn, two seconds each, all within the 12 seconds.
  for (const Vec2 way : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    w.PointerDown(press);
    w.Step();
    w.PointerMove(press + way * 400.0f);
    // Each corner takes 122 frames, one after the press, 120 dragging and one after the release.
    // Four corners make 488 frames, about 8.1 s at 60 frames a second, which fits in the 12-second
    // clock.
    for (int frame = 0; frame < 120; ++frame) {
      w.Step();
      const Vec3 at = round.player->transform().position();
      // The position is asserted on every frame, not only at the end of a drag, so a brief slip
      // past a rail is caught as well.
      ASSERT_LT(std::abs(at.x), 5.3f) << "frame " << frame;
      ASSERT_GT(at.z, -2.85f);
      ASSERT_LT(at.z, 5.55f);
      ASSERT_NEAR(at.y, 0.0f, 0.02f);
    }
    w.PointerUp(press + way * 400.0f);
    w.Step();
  }
  // If the clock had run out during the drags, the later checks would have covered a stage whose
  // doors were already open.
  EXPECT_TRUE(round.isTicking);
}

// A finger held on the screen moves the player only in the round: not on the spot during the intro, and
// not once the time is up, when whoever stands on the right door stays there. The winner then stands still.
TEST_P(TrapDoorScenes, AFingerStillDownSteersNeitherBeforeTheRoundNorAfterTheTimeIsUp) {
  ASSERT_TRUE(w.LoadScene(GetParam().name));
  w.Step();
  TrapDoorsBehavior& round = Round();
  quizdown::TrapDoorPlayerController& player = *round.player;
  const Vec2 press = w->screenSize() * 0.5f;
  w.PointerDown(press);
  w.Step();
  w.PointerMove(press + Vec2(400, 0));
  w.Step(30);
  EXPECT_FALSE(round.isTicking);
  EXPECT_EQ(player.currentMoveSpeed, 0);
  EXPECT_EQ(player.animator->currentState(), "Idle");
  w.PointerUp(press + Vec2(400, 0));
  w.Step();

  // On the middle of the right door just before the time runs out, then hard towards a wrong one, and
  // held down through the drop and the result.
  ASSERT_TRUE(w.StepUntil([&] { return round.isTicking && w->time().timeScale > 0; }, 1000));
  const size_t right = static_cast<size_t>(round.currentCorrectDoorIndex);
  const platform::Bounds door = round.trapDoorObjects[right]->GetComponent<platform::BoxCollider>()->bounds();
  player.transform().SetPosition({door.center.x, door.max().y, door.center.z});
  const float towardsWrong = right == 0 ? 1.0f : -1.0f;
  ASSERT_TRUE(w.StepUntil([&] { return round.clockTimeLeft < 0.1f; }, 60 * 15));
  w.PointerDown(press);
  w.Step();
  w.PointerMove(press + Vec2(400 * towardsWrong, 0));
  ASSERT_TRUE(w.StepUntil([&] { return round.dropped(); }, 60));
  EXPECT_EQ(round.tTimeLeft->PlainText(), "TIME IS UP!");
  const Vec3 atTimeUp = player.transform().position();
  ASSERT_TRUE(w.StepUntil([&] { return player.hasWon || player.hasLost; }, 60 * 5));
  EXPECT_TRUE(player.hasWon);
  EXPECT_FALSE(player.hasLost);
  EXPECT_NEAR(player.transform().position().x, atTimeUp.x, 1e-3f);
  EXPECT_EQ(player.currentMoveSpeed, 0);

  w.StepSeconds(2);
  EXPECT_EQ(player.rb->velocity, Vec3(0));
  const Vec3 at = player.transform().position();
  EXPECT_NEAR(at.x, atTimeUp.x, 1e-3f);
  EXPECT_NEAR(at.y, door.max().y, 0.05f);
  EXPECT_EQ(player.animator->currentState(), "Victory");
  w.PointerUp(press);
  w.Step();
}

INSTANTIATE_TEST_SUITE_P(Scenes, TrapDoorScenes, ::testing::ValuesIn(kScenes));

struct FrameCase {
  const char* scene;
  Vec2 screen;
};

class TrapDoorFraming : public TrapDoorScene, public ::testing::WithParamInterface<FrameCase> {};

// On a portrait phone, tall or taller, play's camera shows the three doors, their answers and the player
// between the question and time bar above and the goal caption below; on a turned one, beside the column
// the question, the bar and the goal caption stand in, and below the round caption.
TEST_P(TrapDoorFraming, PlayCameraShowsTheDoorsAnswersAndPlayerClearOfTheCaptions) {
  const FrameCase& c = GetParam();
  w->SetScreenSize(c.screen);
  ASSERT_TRUE(w.LoadScene(c.scene));
  w.Step();
  TrapDoorsBehavior& round = Round();
  ASSERT_TRUE(w.StepUntil([&] { return round.isTicking; }, 1000));
  w.StepSeconds(2.0);  // the cut from the intro has settled
  platform::Camera* camera = platform::Camera::Main(w.world());
  ASSERT_NE(camera, nullptr);
  const float scale = platform::CanvasScale(w.world());
  ASSERT_TRUE(round.iTimeFill && round.tCurrentQuestion && quizdown::GameManager::Instance);
  auto rectOf = [](platform::GameObject& o) { return o.GetComponent<platform::UiRect>()->CanvasRect(); };
  const platform::Rect bar = rectOf(round.iTimeFill->transform().parent()->gameObject());
  const platform::Rect question = rectOf(round.tCurrentQuestion->gameObject());
  const platform::Rect goal = rectOf(*quizdown::GameManager::Instance->goReadyTexts);
  ASSERT_TRUE(quizdown::GameUi::Instance && quizdown::GameUi::Instance->tRoundIndex);
  platform::GameObject& roundCaption = quizdown::GameUi::Instance->tRoundIndex->gameObject();
  EXPECT_GT(question.min.y, bar.max.y);  // the question clear of the bar
  // Portrait: below the time bar, wherever the screen's shape puts it, and above the goal caption.
  // Landscape: right of the column, below the round caption.
  const bool wide = c.screen.x > c.screen.y;
  const float leftLimit = wide ? std::max({question.max.x, bar.max.x, goal.max.x}) * scale : 0;
  const float topLimit = (wide ? rectOf(roundCaption).min.y : bar.min.y) * scale;
  const float bottomLimit = wide ? 0 : goal.max.y * scale;
  auto inView = [&](const Vec3& p, const std::string& what) {
    const Vec2 s = camera->WorldToScreenPoint(p);
    EXPECT_GT(s.x, leftLimit) << what;
    EXPECT_LT(s.x, c.screen.x) << what;
    EXPECT_GT(s.y, bottomLimit) << what;
    EXPECT_LT(s.y, topLimit) << what;
  };
  for (size_t door = 0; door < 3; ++door) {
    const platform::Bounds b = round.trapDoorObjects[door]->GetComponent<platform::BoxCollider>()->bounds();
    for (float x : {b.min().x, b.max().x})
      for (float z : {b.min().z, b.max().z}) inView({x, b.max().y, z}, "door " + std::to_string(door));
    const platform::WorldText& answer = *round.trapDoorAnswerTexts[door];
    inView(answer.transform().position(), "answer " + std::to_string(door));
    // As large as the must-read size: in landscape the canvas keeps the short side's scale, so this is
    // the size it has on a portrait phone of that side.
    const Vec3 at = answer.transform().position(), up = camera->transform().up() * (answer.fontSize / 2);
    EXPECT_GE((camera->WorldToScreenPoint(at + up).y - camera->WorldToScreenPoint(at - up).y) / scale, 36.0f)
        << "answer " << door;
  }
  const Vec3 feet = round.player->transform().position();
  inView(feet, "player's feet");
  inView(feet + Vec3(0, 1.5f, 0), "player's head");
}

INSTANTIATE_TEST_SUITE_P(Screens, TrapDoorFraming,
                         ::testing::Values(FrameCase{scenes::kTrapDoor10Scene, {1080, 1920}},
                                           FrameCase{scenes::kTrapDoor14Scene, {1080, 1920}},
                                           FrameCase{scenes::kTrapDoor14Scene, {1080, 2520}},
                                           FrameCase{scenes::kTrapDoor14Scene, {540, 1170}},
                                           FrameCase{scenes::kTrapDoor10Scene, {960, 540}},
                                           FrameCase{scenes::kTrapDoor14Scene, {844, 390}}));

// What happened to every AI at the drop and after it.
struct DropWatch {
  // Latches at the first frame with the doors dropped, so later calls leave the figures of that
  // moment untouched.
  bool seen = false;
  double realAtDrop = 0;
  int stillRunning = 0;  // AIs that had not reached their spot when the doors dropped
  // Meant to be called every frame, including those before the scene has a director or a trap-door
  // round, hence the early returns.
  void Look(platform::World& w) {
    if (seen || !quizdown::GameManager::Instance) return;
    auto* round = dynamic_cast<TrapDoorsBehavior*>(quizdown::GameManager::Instance->levelKind.Get());
    if (!round || !round->dropped()) return;
    seen = true;
    realAtDrop = w.time().unscaledTime;
    // An AI counts as still running if it may still move, or if its target is the zero vector,
    // which is taken here as never having been given one.
    for (const auto& ai : round->ais)
      if (ai->canMove || ai->runTargetPos == Vec3(0)) ++stillRunning;
  }
};

struct BotCase {
  const char* scene;
  // From 1 upwards the test expects the right door; the other value used, 0, must lead to the
  // wrong one.
  double skill;
};

class TrapDoorBotRound : public TrapDoorScene, public ::testing::WithParamInterface<BotCase> {
 protected:
  // The base SetUp is called explicitly because this override hides it. The quest slots are
  // written here, before PlayRound loads the scene.
  void SetUp() override {
    TrapDoorScene::SetUp();
    // The quests the round feeds, in the three slots: answers, qualifying, qualifying from a trap-door round.
    w.prefs().SetInt("quest.a.index", 16);
    w.prefs().SetInt("quest.b.index", 9);
    w.prefs().SetInt("quest.c.index", 14);
  }
  // Progress in slot order a, b, c. It needs a loaded scene, as it goes through
  // QuestManager::Instance.
  std::vector<int> QuestProgress() {
    auto& q = *quizdown::QuestManager::Instance;
    return {q.questA->progress, q.questB->progress, q.questC->progress};
  }
  int Haptics(platform::HapticKind kind) {
    const auto& played = w.haptics().played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [kind](const auto& r) { return r.kind == kind; }));
  }
};

TEST_P(TrapDoorBotRound, BotDragsOntoItsDoorAndTheWrongDoorsDropTheirContestantsForReal) {
  const BotCase& c = GetParam();
  const bool right = c.skill >= 1;
  quizdown::SimRunner runner(w.world(), {c.skill, false});
  DropWatch watch;
  runner.onFrame = [&] { watch.Look(w.world()); };
  // PlayRound returns once the round is decided. For the wrong door that is at the player's fall,
  // while the round itself is still running.
  const quizdown::RoundResult result = runner.PlayRound(c.scene);
  ASSERT_TRUE(result.decided);
  EXPECT_EQ(result.qualified, right);
  EXPECT_EQ(runner.bot().tally().answered, 1);
  EXPECT_EQ(runner.bot().tally().right, right ? 1 : 0);
  ASSERT_TRUE(watch.seen);
  EXPECT_EQ(watch.stillRunning, 0);
  // 4 s of intro and the 12-second clock; then 3 s to the result, or less to a fall.
  EXPECT_GE(result.gameSeconds, right ? 18.9 : 16.1);
  // A right answer is decided at 4 + 12 + 3 = 19 s. A wrong one can be decided only after the
  // doors open at 16 s, so it has a lower floor but the same ceiling.
  EXPECT_LE(result.gameSeconds, 19.2);

  TrapDoorsBehavior& round = Round();
  quizdown::TrapDoorPlayerController& player = *round.player;
  EXPECT_EQ(player.hasLost, !right);
  if (!right) {
    // The round still ends 3 s after the drop and reports the defeat once more; the director keeps the
    // result of the fall and says so.
    runner.bot().SetEnabled(false);
    // The cleared question text marks the end of the round. 400 frames, about 6.7 s, are ample for
    // what remains of the 3 seconds.
    ASSERT_TRUE(w.StepUntil([&] { return round.tCurrentQuestion->PlainText().empty(); }, 400));
    EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Defeat after the round was settled; the first result stands."));
    // The count is taken after both defeat reports, so it also shows that the second report does
    // not repeat the haptic.
    EXPECT_EQ(Haptics(platform::HapticKind::SoftImpact), 1);
    EXPECT_EQ(QuestProgress(), (std::vector<int>{0, 0, 0}));
    EXPECT_GT(quizdown::GameUi::Instance->cgLose->alpha, 0.5f);
  } else {
    // One qualifying round with a right answer moves each of the three quests by exactly one step;
    // the losing branch expects none to move.
    EXPECT_EQ(QuestProgress(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Haptics(platform::HapticKind::SoftImpact), 0);
    EXPECT_TRUE(player.hasWon);
  }
  EXPECT_TRUE(round.tCurrentQuestion->PlainText().empty());
  const platform::Bounds rightDoor =
      round.trapDoorObjects[static_cast<size_t>(round.currentCorrectDoorIndex)]->GetComponent<platform::BoxCollider>()->bounds();
  int fell = 0;
  for (const auto& ai : round.ais) {
    const Vec3 at = ai->transform().position();
    // The flag and the body must agree: an AI marked as lost has to be down in the pit, and one
    // not marked has to stand on the correct door.
    if (ai->hasLost) {
      ++fell;
      EXPECT_LT(at.y, -3.0f) << ai->playerName;  // down in the pit, not hanging in the air
      EXPECT_NE(ai->animator->currentState(), "Victory");
    } else {
      // Standing on the right door, a winner.
      EXPECT_GE(at.x, rightDoor.min().x) << ai->playerName;
      EXPECT_LE(at.x, rightDoor.max().x) << ai->playerName;
      EXPECT_NEAR(at.y, rightDoor.max().y, 0.05f) << ai->playerName;
      EXPECT_EQ(ai->animator->currentState(), "Victory");
    }
  }
  // At least one AI must fall and at least one must stay, otherwise one branch of the loop above
  // would never have been checked.
  EXPECT_GT(fell, 0);
  EXPECT_LT(fell, static_cast<int>(round.ais.size()));
  // The note about the second defeat is logged as Info, so it does not break this expectation.
  EXPECT_EQ(w.log().Count(LogLevel::Warning), 0);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Skills, TrapDoorBotRound,
                         ::testing::Values(BotCase{scenes::kTrapDoor10Scene, 1.0}, BotCase{scenes::kTrapDoor14Scene, 1.0},
                                           BotCase{scenes::kTrapDoor14Scene, 0.0}));

class TrapDoorResultDelay : public TrapDoorScene, public ::testing::WithParamInterface<float> {};

// The bot plays with skill 1 so that it stays up and the timer, not a fall, ends the round.
TEST_P(TrapDoorResultDelay, ResultComesThreeRealSecondsAfterTheDropWhateverTheTimeScale) {
  quizdown::SimRunner runner(w.world(), {1.0, false});
  double dropAt = -1;
  runner.onFrame = [&] {
    auto* director = quizdown::GameManager::Instance.Get();
    auto* round = director ? dynamic_cast<TrapDoorsBehavior*>(director->levelKind.Get()) : nullptr;
    // The negative start value makes this run once, at the drop. The scale changes only then, so
    // the intro and the clock run as usual.
    if (dropAt < 0 && round && round->dropped()) {
      dropAt = w->time().unscaledTime;
      w->SetTimeScale(GetParam());
    }
  };
  const quizdown::RoundResult result = runner.PlayRound(scenes::kTrapDoor10Scene);
  ASSERT_TRUE(result.qualified);
  ASSERT_GE(dropAt, 0);
  // The tolerance is one and a half frames, 0.025 s. At scale 0.25 a delay counted in game time
  // would last 12 real seconds and fail clearly.
  EXPECT_NEAR(w->time().unscaledTime - dropAt, TrapDoorsBehavior::endRoundHowLongAfterDrop, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, TrapDoorResultDelay, ::testing::Values(1.0f, 0.25f));

}  // namespace
