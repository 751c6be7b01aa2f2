#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/windup/wind_up_behavior.h"
#include "levels/windup/wind_up_player_controller.h"
#include "levels/windup/wind_up_question_board_behavior.h"
#include "menu/country_manager.h"
#include "platform/camera/camera.h"
#include "platform/transform.h"
#include "platform/ui/world_text.h"
#include "scenes/scene_catalog.h"
#include "scenes/windup_scenes.h"
#include "state/dip.h"
#include "support/test_world.h"

namespace {

using platform::Vec2;
using quizdown::WindUpBehavior;
using quizdown::WindUpQuestionBoardBehavior;

// The real wind-up scene, its tutorial already seen, run on to its first question.
class WindUpBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    quizdown::CountryManager::staticCountries.clear();
    quizdown::CountryManager::myCountry.reset();
    w.prefs().SetInt(quizdown::PrefKeys::ppTutorialHasSeen[static_cast<size_t>(quizdown::LevelType::WINDUP)].name, 3);
    ASSERT_TRUE(w.LoadScene(scenes::kWindUp8Scene));
    ASSERT_TRUE(w.StepUntil([] { return WindUpBehavior::Instance && WindUpBehavior::Instance->questionBoard->isShowing; }, 600));
    w.StepSeconds(0.3);
    board = WindUpBehavior::Instance->questionBoard.Get();
  }

  // The screen point over the dial at `yaw` degrees round its centre.
  Vec2 At(float yaw) {
    const platform::Vec3 centre = board->arrowParent->position();
    const float r = yaw * 3.14159265f / 180.0f;
    return platform::Camera::Main(w.world())->WorldToScreenPoint(centre + platform::Vec3(std::sin(r), 0, std::cos(r)) * 1.2f);
  }
  float ArrowYaw() const { return board->arrowParent->localEulerAngles().y; }
  // Presses on the arrow and turns it to `yaw` in steps of `stepDegrees`, one a frame, without letting go.
  void TurnTo(float yaw, float stepDegrees = 10) {
    float at = ArrowYaw();
    if (at > 180) at -= 360;
    w.PointerDown(At(at));
    w.Step();
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(yaw - at) / stepDegrees)));
    for (int i = 1; i <= steps; ++i) {
      w.PointerMove(At(at + (yaw - at) * static_cast<float>(i) / static_cast<float>(steps)));
      w.Step();
    }
    w.Step(3);  // the tip's trigger settles on the next physics steps
  }
  void Release() {
    w.PointerUp(At(ArrowYaw()));
    w.Step();
  }
  // The yaw of the zone that shows answer slot `slot`.
  float ZoneYaw(int slot) {
    const platform::Vec3 c = board->arrowParent->position();
    const platform::Vec3 p = board->answerTexts[static_cast<size_t>(slot)]->transform().position();
    return std::atan2(p.x - c.x, p.z - c.z) * 180.0f / 3.14159265f;
  }
  int Haptics(platform::HapticKind kind) {
    const auto& played = w.haptics().played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [kind](const auto& r) { return r.kind == kind; }));
  }

  testing_support::TestWorld w{scenes::RegisterAll};
  WindUpQuestionBoardBehavior* board = nullptr;
};

TEST_F(WindUpBoard, TheDialFollowsThePointersAngleAndTicksOnlyOnFastTurns) {
  w.haptics().ClearPlayed();
  TurnTo(30, 1.0f);  // slow: a degree a frame
  EXPECT_NEAR(ArrowYaw(), 30, 0.5f);
  EXPECT_EQ(Haptics(platform::HapticKind::Selection), 0);
  TurnTo(-30, 6.0f);  // fast: every frame of the turn ticks
  EXPECT_NEAR(ArrowYaw(), 330, 0.5f);
  EXPECT_GE(Haptics(platform::HapticKind::Selection), 9);
}

TEST_F(WindUpBoard, AReleaseBetweenZonesDoesNothing) {
  w.haptics().ClearPlayed();
  const platform::Color colour = board->answerTexts[0]->color;
  w.PointerDown(At(0));  // the arrow rests between the two far zones
  w.Step(2);
  Release();
  w.StepSeconds(0.2);
  EXPECT_TRUE(board->canCheckAnswer);
  EXPECT_TRUE(board->isShowing);
  for (const auto& text : board->answerTexts) EXPECT_EQ(text->color, colour);
  EXPECT_TRUE(w.haptics().played().empty());
}

TEST_F(WindUpBoard, AWrongAnswerFlashesRedAndTheRightOneStillScoresOnce) {
  const int right = board->currentCorrectAnswerIndex;
  const int wrong = (right + 1) % 4;
  const int difficulty = board->currentQuestion->difficulty;
  auto& player = *WindUpBehavior::Instance->player;
  TurnTo(ZoneYaw(wrong));
  Release();
  w.StepSeconds(0.1);  // into the flash's hold
  EXPECT_EQ(board->answerTexts[static_cast<size_t>(wrong)]->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_TRUE(board->canCheckAnswer);
  EXPECT_EQ(player.levelScore, 0);

  w.StepSeconds(0.5);
  TurnTo(ZoneYaw(right));
  Release();
  EXPECT_FALSE(board->canCheckAnswer);
  EXPECT_EQ(player.levelScore, difficulty);
  EXPECT_EQ(Haptics(platform::HapticKind::RigidImpact), 1);
  w.PointerDown(At(ZoneYaw(right)));  // a second release on it before the board hides
  w.Step();
  Release();
  EXPECT_EQ(player.levelScore, difficulty);
  // Hidden 0.361 s after the answer; the next question, with the dial turned back, 1.6 s after it.
  w.StepSeconds(0.4);
  EXPECT_FALSE(board->isShowing);
  w.StepSeconds(1.3);
  EXPECT_TRUE(board->isShowing);
  EXPECT_NEAR(std::min(ArrowYaw(), 360 - ArrowYaw()), 0, 0.01f);
}

// A flick lands the arrow on an answer in one frame and lets go on the next, which may run no physics
// step (one frame in six at 60 Hz, most at 120 Hz): the release is judged by where the arrow stands, not
// by the zone the tip's trigger saw at the last step. From a wrong answer, at every phase of the steps.
TEST_F(WindUpBoard, AFlickIsJudgedByTheAnswerTheArrowShowsAtAnyFrameRate) {
  auto& player = *WindUpBehavior::Instance->player;
  for (const float frame : {1.0f / 60.0f, 1.0f / 120.0f}) {
    for (int phase = 0; phase < 6; ++phase) {
      SCOPED_TRACE(std::to_string(static_cast<int>(std::lround(1 / frame))) + " Hz, phase " + std::to_string(phase));
      ASSERT_TRUE(w.StepUntil([&] { return board->isShowing && board->canCheckAnswer; }, 600, frame));
      const int right = board->currentCorrectAnswerIndex;
      const int wrong = (right + 1) % 4;
      TurnTo(ZoneYaw(wrong));  // settled on the wrong answer, still held
      w.Step(phase, frame);
      const int before = player.levelScore;
      w.PointerMove(At(ZoneYaw(right)));
      w.Step(1, frame);
      w.PointerUp(At(ZoneYaw(right)));
      w.Step(1, frame);
      EXPECT_FALSE(board->canCheckAnswer);
      EXPECT_EQ(player.levelScore, before + board->currentQuestion->difficulty);
      w.StepSeconds(0.1, frame);  // into a flash's hold, had there been one
      EXPECT_NE(board->answerTexts[static_cast<size_t>(wrong)]->color, (platform::Color{1, 0, 0, 1}));
    }
  }
}

}  // namespace
